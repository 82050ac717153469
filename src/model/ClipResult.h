#pragma once
// What a picture operation on a clip came to: done, or the cause it was not. Out of memory is
// also told to the user through the clip's message sink (model/ClipMessage); the other causes
// are refusals the callers word themselves, if at all.

enum class ClipProblem {
    None,
    NoPicture,  // the clip holds no picture
    ArgumentRefused,  // an argument outside what the operation takes
    NeedsTrueColour,  // an operation for true-colour pictures asked of a palette picture
    OutOfMemory,  // memory ran out; the picture is as it was
};

struct ClipResult {
    ClipProblem problem = ClipProblem::None;

    ClipResult() = default;
    // So that an operation can return its cause as it is.
    ClipResult(ClipProblem cause) : problem(cause) {}

    bool Done() const { return problem == ClipProblem::None; }
    explicit operator bool() const { return Done(); }
    bool operator==(const ClipResult&) const = default;
};
