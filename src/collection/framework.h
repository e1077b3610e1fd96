// What the game core calls of the collection framework's lifecycle: starting and stopping its parts,
// its textures, its mode controller and its pads.
#pragma once

class TObject;

// Runs the framework parts' start routines, sets up its pads, creates the tree's layers
// (TMainTask::CreateLayers) and switches the menu music on.
void CollectionPartsStart();
// Destroys the tree's layers (TMainTask::DestroyLayers), shuts the pads down and runs the parts' end
// routines in reverse order.
void CollectionPartsStop();
// Loads the framework's texture list for the current language.
void CollectionLoadTextures();
// Creates the framework's mode controller under the layer "TL_SU" and returns it (null when it
// could not be made).
TObject* CreateModeCtrl();
// Polls the framework's pad manager; called at the end of every framework frame.
void CollectionPadsUpdate();
