/*
 * Looks a mode up and answers with one field of its row; a mode without a row gets no item kinds
 * and cursor 0.
 */
#include "card/ToolRules.h"

#include "model/PictureEdit.h"

bool IsPictureOperationMode(ToolMode mode)
{
    // Asks the picture edits' own rows, so one not offered as a tool counts too.
    return FindPictureEditForMode(mode) != nullptr;
}

ItemKinds HitKindsForMode(ToolMode mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool ? tool->hits : ItemKinds{};
}

ItemKinds FrameKindsForMode(ToolMode mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool ? tool->frames : ItemKinds{};
}

int CursorForMode(ToolMode mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool ? tool->cursor : 0;
}
