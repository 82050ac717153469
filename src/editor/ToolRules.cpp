/*
 * Looks up a mode's descriptor through ToolForMode and returns one field of it; a mode without one
 * gives false, no kinds or cursor 0, so callers need no check.
 */
#include "editor/ToolRules.h"

bool IsPictureOperationMode(int mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool != nullptr && tool->pictureOperation;
}

ItemKinds HitKindsForMode(int mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool ? tool->hits : ItemKinds{};
}

ItemKinds FrameKindsForMode(int mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool ? tool->frames : ItemKinds{};
}

int CursorForMode(int mode)
{
    const ToolDescriptor* tool = ToolForMode(mode);
    return tool ? tool->cursor : 0;
}
