#pragma once
// What came of writing a card to a file: written, or the cause and, when the file system refused,
// its reason. The words a user reads come from OutputFailureReason at the edge.

#include <string>

enum class OutputProblem {
    None,
    BadResolution,  // a resolution outside what the export offers
    NotDrawn,  // the card could not be drawn (memory short, a page without a size)
    NotEncoded,  // the encoder refused the picture
    NotWritten,  // the file system refused the write (reason holds its words)
};

struct OutputResult {
    OutputProblem problem = OutputProblem::None;
    std::string reason;

    bool Ok() const { return problem == OutputProblem::None; }
    static OutputResult Failed(OutputProblem problem, std::string reason = {}) { return {problem, std::move(reason)}; }
};

// The second line of the failure message: the system's reason, or what could not be done.
std::string OutputFailureReason(const OutputResult& result);
