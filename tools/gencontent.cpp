// Build step: writes the built-in content's generated data files into the data folder given as the
// only argument (the build's "SYSTEM" folder).
#include "content/boardart.h"
#include "content/bosshudart.h"
#include "content/bremmockart.h"
#include "content/cartcourse.h"
#include "content/city.h"
#include "content/cobbrithlayout.h"
#include "content/drummetlayout.h"
#include "content/entrancemessages.h"
#include "content/finalbattlelayout.h"
#include "content/fortress.h"
#include "content/fortressinside.h"
#include "content/frontendart.h"
#include "content/gardenadart.h"
#include "content/gardenart.h"
#include "content/gardenhints.h"
#include "content/gardenmessages.h"
#include "content/hammerart.h"
#include "content/handheld.h"
#include "content/handheldlist.h"
#include "content/handheldmenu.h"
#include "content/instructionart.h"
#include "content/jungle.h"
#include "content/kaldrethlayout.h"
#include "content/kessikart.h"
#include "content/kessikbundle.h"
#include "content/layoutfile.h"
#include "content/logoart.h"
#include "content/lumbriolayout.h"
#include "content/marketscenery.h"
#include "content/menuarchivecopies.h"
#include "content/menuart.h"
#include "content/missionlayouts.h"
#include "content/missionpictures.h"
#include "content/nyru0layout.h"
#include "content/nyru2layout.h"
#include "content/nyru4layout.h"
#include "content/nyru6layout.h"
#include "content/odekakeart.h"
#include "content/odekakemessages.h"
#include "content/optionart.h"
#include "content/past.h"
#include "content/pauseart.h"
#include "content/pomipalettes.h"
#include "content/pompelllayout.h"
#include "content/q407mk2bosstex.h"
#include "content/q407mk2bundle.h"
#include "content/q407mk2sky.h"
#include "content/rastovinlayout.h"
#include "content/resultart.h"
#include "content/sandboardart.h"
#include "content/screenart.h"
#include "content/shootlayout.h"
#include "content/shopmessages.h"
#include "content/teshvanlayout.h"
#include "content/testlevel.h"
#include "content/testmissions.h"
#include "content/texlisttables.h"
#include "content/texreplacetable.h"
#include "content/thimbraylayout.h"
#include "content/titleart.h"
#include "content/tolvisklayout.h"
#include "content/vorrasplayout.h"
#include "content/yorrellayout.h"

#include <cstdio>
#include <cstring>

// Runs the content writers one after another in a fixed order, handing each the same data folder.
// The first writer to answer false ends the run with a message naming the content, so later
// writers are not called, and nothing here removes what earlier ones wrote. After the last writer,
// a count kept across the run decides whether the layouts are complete. A separate "--titles" mode
// packs the handheld titles and returns before the chain. The exit status is 0 for success, 1 for
// a failed write or check and 2 for a wrong command line.
int main(int argc, char** argv) {
    // The handheld titles are packed on their own, from the cartridges the build compiles.
    if (argc == 4 && std::strcmp(argv[1], "--titles") == 0) {
        // Takes the data folder first and the cartridge folder second, while the message below
        // names the source first. Both outcomes return, so this mode never reaches the layout row
        // check.
        if (WriteHandheldTitles(argv[2], argv[3])) return 0;
        std::fprintf(stderr, "gencontent: cannot pack the handheld titles from %s into %s\n", argv[3],
                     argv[2]);
        return 1;
    }
    // argc counts the program name, so one folder gives 2. "--titles" with a single folder gives 3
    // and ends here, as does a count of 4 whose first argument is some other word.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder> | --titles <data folder> <cartridge folder>\n",
                     argv[0]);
        // Kept apart from 1 so that a build script can tell a mistyped command, where no writer
        // has run, from a failed write.
        return 2;
    }
    // Sets the pattern for the chain: call, message, return 1. A new writer needs all three, since
    // an unchecked result would let the step report success with files absent.
    if (!WriteGardenMessageFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the garden's message files into %s\n", argv[1]);
        return 1;
    }
    // The garden's messages, archives and hints have a writer each, so the message tells which
    // part failed. A stop here leaves the hint writer uncalled.
    if (!WriteGardenArchives(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the garden places' archives into %s\n", argv[1]);
        return 1;
    }
    if (!WriteGardenHintFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the garden's hint files into %s\n", argv[1]);
        return 1;
    }
    if (!WriteEntranceMessageFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the stadium entrance's message files into %s\n",
                     argv[1]);
        return 1;
    }
    // The messages call this content the going-out menu, here and for WriteOdekakeMenuArt below;
    // search for that wording when tracing a failed build.
    if (!WriteOdekakeMessageFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the going-out menu's message files into %s\n",
                     argv[1]);
        return 1;
    }
    if (!WriteGardenAdArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the garden shop's 2D list into %s\n", argv[1]);
        return 1;
    }
    if (!WriteMarketSceneryArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the market's scenery list into %s\n", argv[1]);
        return 1;
    }
    if (!WriteOdekakeMenuArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the going-out menu's art into %s\n", argv[1]);
        return 1;
    }
    // Reported as the market's, like the scenery list above, although the writer is named for the
    // shop.
    if (!WriteShopMessageFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the market's message files into %s\n", argv[1]);
        return 1;
    }
    if (!WritePomiPaletteFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the garden creatures' palettes into %s\n", argv[1]);
        return 1;
    }
    // Only part of the test level. Its mission layout comes from WriteTestMissionFiles, after the
    // level and field layouts, so a failure between the two calls leaves the mission layout
    // unwritten by this run.
    if (!WriteTestLevelFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the test level into %s\n", argv[1]);
        return 1;
    }
    // The number in a layout message is the level, not the place in the chain. Level 3 is written
    // before level 2, for example, so a stop at level 2 means level 3's layouts are already done
    // while those of levels 4 to 10 are not.
    if (!WriteTolviskLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 1's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteCartRaceLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the cart race's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteHammerLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the hammer game's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WritePompellLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 3's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteCityLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the city field's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteJungleFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the jungle field's files into %s\n", argv[1]);
        return 1;
    }
    if (!WriteFortressLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the fortress field's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteFortressInsideLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the fortress inside's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WritePastFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the past field's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteThimbrayLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 2's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteRastovinLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 4's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteKaldrethLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 5's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteVorraspLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 6's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteTeshvanLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 7's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteYorrelLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 8's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteLumbrioLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 9's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteDrummetLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 10's layouts into %s\n", argv[1]);
        return 1;
    }
    // One call covers several levels, so this message alone cannot tell which shooting level
    // failed.
    if (!WriteShootLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the shooting levels' layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteCobbrithLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 12's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteSandLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 38's layout into %s\n", argv[1]);
        return 1;
    }
    if (!WriteBremmockLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 21's layout into %s\n", argv[1]);
        return 1;
    }
    if (!WriteNyru0Layouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 15's layout into %s\n", argv[1]);
        return 1;
    }
    if (!WriteNyru2Layouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 16's layout into %s\n", argv[1]);
        return 1;
    }
    if (!WriteNyru4Layouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 17's layout into %s\n", argv[1]);
        return 1;
    }
    // Level 19 goes before level 18, so when this call fails, level 18's writer has not run
    // either.
    if (!WriteNyru7Layouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 19's layout into %s\n", argv[1]);
        return 1;
    }
    if (!WriteNyru6Layouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write level 18's layouts into %s\n", argv[1]);
        return 1;
    }
    if (!WriteTestMissionFiles(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the test level's mission layout into %s\n", argv[1]);
        return 1;
    }
    // A true result from the layout writers does not settle that the layouts are complete: rows
    // left out are counted separately and tested after the chain.
    if (!WriteMissionLayouts(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the stages' mission layouts into %s\n", argv[1]);
        return 1;
    }
    // Writes the menu's pictures, not the titles themselves. Those are packed only by a run with
    // "--titles", so the handheld content needs both modes.
    if (!WriteHandheldMenuArchives(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the handheld menu pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteHandheldListArchives(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the collection's title-list pictures into %s\n",
                     argv[1]);
        return 1;
    }
    if (!WriteTexListArchives(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the texture archives into %s\n", argv[1]);
        return 1;
    }
    if (!WriteFrontEndArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the front end's pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteResultArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the result screens' pictures into %s\n", argv[1]);
        return 1;
    }
    // Before the file select's pictures, whose font stays open to the end of the step.
    if (!WriteScreenArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the menu and summary screens' pictures into %s\n",
                     argv[1]);
        return 1;
    }
    // The order note above binds the calls from here down: the file select's pictures leave a font
    // open until the program ends, so the writer that makes them must stay after WriteScreenArt
    // when calls are added or moved.
    if (!WriteTitleArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the title mode's pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteOptionArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the options grid's pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteMenuArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the menu screens' pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WritePauseArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the pause screens' pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteBossHudArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the boss title font and life gauge into %s\n",
                     argv[1]);
        return 1;
    }
    if (!WriteBoardArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the board's textures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteInstructionArt(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the instruction screen's pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteMissionPictures(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the mission mode's pictures into %s\n", argv[1]);
        return 1;
    }
    if (!WriteLogoArchive(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the studio logo into %s\n", argv[1]);
        return 1;
    }
    if (!WriteTextureReplacementPictures(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the replacement pictures into %s\n", argv[1]);
        return 1;
    }
    // The bundle, the sky and the textures are three separate calls. A stop at the second leaves a
    // new bundle beside whatever sky and textures the folder held before, so a folder from a
    // failed run can mix two builds.
    if (!WriteQ407Mk2Bundle(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the Q-407 mk2 bundle into %s\n", argv[1]);
        return 1;
    }
    if (!WriteQ407Mk2SkyArchive(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the Q-407 mk2 sky into %s\n", argv[1]);
        return 1;
    }
    if (!WriteQ407Mk2BossArchive(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the Q-407 mk2 textures into %s\n", argv[1]);
        return 1;
    }
    // Split like the set above: the textures follow in their own call, and a failure there leaves
    // the new bundle in place.
    if (!WriteKessikBundle(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the KESSIK bundle into %s\n", argv[1]);
        return 1;
    }
    if (!WriteKessikArchive(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the KESSIK textures into %s\n", argv[1]);
        return 1;
    }
    // The last writer of the chain. All the others have returned true by now, so the archives they
    // make exist before the copies are written; a writer added below this call would lose that
    // order.
    if (!WriteMenuArchiveCopies(argv[1])) {
        std::fprintf(stderr, "gencontent: cannot write the menus' archive copies into %s\n", argv[1]);
        return 1;
    }
    // The count is not tied to a folder or to one writer, so it has to be read after the last
    // layout writer; read earlier, it would miss the rows of those still to run. With 3 rows left
    // out the message says 3 and the run ends with 1, although the files have been written by
    // then.
    if (LayoutRowsLeftOut() > 0) {
        // printf-style calls do not convert their arguments, so the cast supplies the int that %d
        // needs. No folder is named because the cause lies in the content, not in the place it is
        // written to.
        std::fprintf(stderr, "gencontent: %d layout rows name kinds their object lists do not have\n",
                     static_cast<int>(LayoutRowsLeftOut()));
        return 1;
    }
    // Reached only when each writer returned true and no layout row was left out.
    return 0;
}
