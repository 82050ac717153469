/*
 * Looks up rows of the operation table and uses them to check, complete and run edits. The lookups
 * scan the rows in order and return a pointer into the table, or null when none matches. An edit
 * saved with fewer arguments goes through CompletedPictureEdit first, because IsValidPictureEdit
 * and ApplyPictureEdit both want the exact count.
 */
#include "model/PictureEdit.h"

#include <algorithm>
#include <span>

const PictureEditDescriptor* FindPictureEdit(PictureEditKind kind)
{
    for (const PictureEditDescriptor& descriptor : PictureEditDescriptors())
        if (descriptor.kind == kind)
            return &descriptor;
    return nullptr;
}

const PictureEditDescriptor* FindPictureEdit(std::string_view name)
{
    for (const PictureEditDescriptor& descriptor : PictureEditDescriptors())
        if (name == descriptor.name)
            return &descriptor;
    return nullptr;
}

const PictureEditDescriptor* FindPictureEditForMode(ToolMode mode)
{
    // The ShownSize row carries TOOL_MOVE as its mode; without the offeredAsTool test, a press in
    // that mode would find it.
    for (const PictureEditDescriptor& descriptor : PictureEditDescriptors())
        if (descriptor.offeredAsTool && descriptor.mode == mode)
            return &descriptor;
    return nullptr;
}

const PictureEditArgument& PictureEditArgumentOf(PictureEditKind kind, size_t index)
{
    return FindPictureEdit(kind)->arguments.at(index);
}

bool IsValidPictureEdit(const PictureEdit& edit)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    if (!descriptor || descriptor->arguments.size() != edit.arguments.size())
        return false;
    for (size_t i = 0; i < edit.arguments.size(); ++i) {
        const PictureEditArgument& range = descriptor->arguments[i];
        // The record range counts here, not the dialog's: a rotation of 270 passes although its
        // dialog stops at 180.
        if (edit.arguments[i] < range.recordLow || edit.arguments[i] > range.recordHigh)
            return false;
    }
    return true;
}

PictureEdit CompletedPictureEdit(PictureEdit edit)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    if (!descriptor || edit.arguments.size() >= descriptor->arguments.size())
        return edit;
    const auto& rest = std::span(descriptor->arguments).subspan(edit.arguments.size());
    // A frame holding only its shape gains six values; a trim with three edges stays short.
    if (!std::all_of(rest.begin(), rest.end(), [](const PictureEditArgument& a) { return a.optional; }))
        return edit;
    for (const PictureEditArgument& argument : rest)
        edit.arguments.push_back(argument.initial);
    return edit;
}

PictureEdit InitialPictureEdit(const PictureEditDescriptor& descriptor)
{
    PictureEdit edit{descriptor.kind, {}};
    for (const PictureEditArgument& argument : descriptor.arguments)
        edit.arguments.push_back(argument.initial);
    return edit;
}

ClipResult ApplyPictureEdit(CClipDIB2& clip, const PictureEdit& edit, PictureLimits limits)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    // The count alone is checked, so that the row's function can index its arguments; their values
    // reach it unchecked.
    if (!descriptor || descriptor->arguments.size() != edit.arguments.size())
        return ClipProblem::ArgumentRefused;
    return descriptor->apply(clip, edit.arguments, limits);
}

bool IsSelfInverse(PictureEditKind kind)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(kind);
    return descriptor && descriptor->undoesItself;
}
