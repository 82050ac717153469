#pragma once
// The picture operations as the batch tool's words: NAME [ARGS]... one after another, each name
// and argument range from the operation table (op and apply read the same words).

#include <span>
#include <string>
#include <vector>

#include "model/PictureEdit.h"

// Reads every operation in words into edits, in order; an empty message means success. The
// message starts with the command's name ("op: unknown operation x").
std::string ParsePictureEdits(std::span<const std::string> words, const std::string& command,
                              std::vector<PictureEdit>& edits);

// The names and arguments for a usage line: "grayscale, brightness P, ...".
std::string PictureEditSynopsis();

// The batch name of the edit's operation.
std::string PictureEditName(const PictureEdit& edit);

// Why the edit was not done, for standard error: "op: gradation was refused for this picture
// (a palette picture)".
std::string PictureEditRefusal(const std::string& command, const PictureEdit& edit, ClipResult result);
