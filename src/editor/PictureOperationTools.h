#pragma once
// The picture-operation tools of the card window: for each tool mode, the edit it makes (whose
// name, arguments and clip method are in the operation table, model/PictureEdit), the dialog that
// asks for its arguments, the order of asking, backing up and confirming, and the caption of the
// confirmation. The applier reads this table alone; a new operation is one row here.

#include <optional>
#include <vector>

#include "model/PictureEdit.h"
#include "model/ToolMode.h"

// How a press on a picture is answered.
enum class OperationFlow {
    // Applied at once without a copy or a question: running it again takes it back.
    AtOnce,
    // The dialog first (cancelling ends it), then the backup, the edit, the redraw and the question.
    AskThenBackUp,
    // The backup first, then the dialog, the edit, the redraw and the question; "いいえ" puts the
    // picture back where it stood.
    BackUpThenAsk,
};

struct PictureOperationTool {
    ToolMode mode;
    PictureEditKind kind;
    OperationFlow flow;
    // Asks for the edit's arguments; nothing when cancelled. Null: the edit takes none.
    std::optional<std::vector<int>> (*askArguments)();
    // The caption of "これでよろしいですか"; null: the result is kept without asking.
    const char* confirmCaption;
};

// The picture-operation tool of a mode, or null when a press in that mode runs no operation.
const PictureOperationTool* PictureOperationToolFor(ToolMode mode);

// The edit the tool's dialog asks for (the tool's own edit when it has no dialog); nothing when
// the dialog was cancelled.
std::optional<PictureEdit> AskPictureEdit(const PictureOperationTool& tool);
