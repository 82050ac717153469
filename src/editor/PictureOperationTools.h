#pragma once
// The picture-operation tools of the card window read the operation's row (model/PictureEdit):
// its edit, flow, confirmation caption and arguments. What the row cannot hold is added here,
// keyed by the row's kind: the Qt dialogs of the operations that ask with a dialog of their own.
// An operation of one value whose row gives its dialog's words is asked with the value dialog
// built from the row, and one without arguments is asked nothing.

#include <optional>

#include "model/PictureEdit.h"
#include "model/ToolMode.h"

// The tool of a picture operation is its row.
using PictureOperationTool = PictureEditDescriptor;

// The picture-operation tool of a mode, or null when a press in that mode runs no operation.
const PictureOperationTool* PictureOperationToolFor(ToolMode mode);

// True when the tool asks for its edit's arguments before it runs.
bool AsksForArguments(const PictureOperationTool& tool);

// The edit the tool's dialog asks for (the tool's own edit when it has no dialog); nothing when
// the dialog was cancelled.
std::optional<PictureEdit> AskPictureEdit(const PictureOperationTool& tool);
