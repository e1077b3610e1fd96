// The handheld-game menu's two screens, built from sprite parts: the title list (a five-row scrolling
// column of the twelve titles with a cursor and an explanation page for the selected title) and the
// controls screen of the selected title. Also the title texture list, the selection and the rule that
// unlocks titles by emblems won and missions done.
// Determinism: follows the pad words, the save record and the fades only. Game thread only.
#pragma once
#include "collection/TAdvertiseBase.h"

#include <cstdint>

constexpr int32_t kTitleCount = 12;
constexpr int32_t kTitleRows = 5;
constexpr int32_t kYJTexListEntries = 65;

// Index of the selected handheld title (0-11; -1 while no title is unlocked) and the row (0-4) showing it.
extern int32_t SelectedTitle;
extern int32_t SelectedRow;
// Both := 0 (framework start and stop).
void ClearSelection();

// Titles unlocked by e emblems and m missions done (0-12).
int32_t UnlockedTitlesFor(int32_t emblems, int32_t missions);
// The same for the live save record.
int32_t CountUnlockedTitles();

// The title texture list: loads the archive of the framework's text language; releases it when loaded.
void LoadYJTexList();
void ReleaseYJTexList();
TEXLIST* GetYJTexList();

class TAdvertiseExplainCtrl;

// The title list.
class TAdvertiseCtrl : public TObject {
  public:
    explicit TAdvertiseCtrl(TObject* parent);
};

// The controls screen of the selected title.
class TAdvertisePadMenuCtrl : public TObject {
  public:
    explicit TAdvertisePadMenuCtrl(TObject* parent);
};

// The background tiles, with the list panel for the title list.
class TAdvertiseBG : public TObject {
  public:
    TAdvertiseBG(TObject* parent, bool withListPanel);
};

class TAdvertiseHeader : public TObject {
  public:
    explicit TAdvertiseHeader(TObject* parent);
};

class TAdvertiseFooter : public TObject {
  public:
    explicit TAdvertiseFooter(TObject* parent);
};

// One row of the title list: the item plate with its label as a child.
class TAdvertiseSelectButtonParts : public TAdvertiseBase {
  public:
    TAdvertiseSelectButtonParts(TObject* parent, int32_t row);
    void Update() override; // hides the label of a locked title
    void Draw() override;   // the plate with depth compare 7
    // Shows title k's label.
    void SetLabel(int32_t k);

    int32_t labelTitle = 0;
    TAdvertiseBase* label = nullptr;
};

// The five rows: which titles they show and which one pulses.
class TAdvertiseSelectButtonCtrl : public TObject {
  public:
    explicit TAdvertiseSelectButtonCtrl(TObject* parent);
    void Update() override;

    TAdvertiseSelectButtonParts* buttons[kTitleRows] = {};
};

// The cursor frame with its arrows and the explanation pages; moves the selection.
class TAdvertiseSelectCursor : public TAdvertiseBase {
  public:
    explicit TAdvertiseSelectCursor(TObject* parent);
    void Update() override;
    void Draw() override; // only while a title is selected

    TAdvertiseBase* upArrow = nullptr;
    TAdvertiseBase* downArrow = nullptr;
    TAdvertiseExplainCtrl* explain = nullptr;
};

// One explanation page: the explanation panel and the title's two pictures.
class TAdvertiseExplain : public TObject {
  public:
    TAdvertiseExplain(TObject* parent, int32_t title);

    TAdvertiseBase* left = nullptr;
    TAdvertiseBase* right = nullptr;
};

// Shows the selected title's explanation page only.
class TAdvertiseExplainCtrl : public TObject {
  public:
    explicit TAdvertiseExplainCtrl(TObject* parent);
    void Update() override;

    int32_t selectedPage = 0;
    TAdvertiseExplain* pages[kTitleCount] = {};
};
