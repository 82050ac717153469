// op NAME [ARGS] ... PICTURE OUT.png: loads a picture as the editor does, applies one or more
// picture operations in order through the image clip, and writes the result like decode. With a
// watermark the alpha is the mask AND the pattern, rows matched from the bottom.
#include <charconv>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/PictureLoading.h"
#include "cli/PngOutput.h"
#include "codecs/LoadedPicture.h"
#include "model/CClipDIB2.h"

namespace {

// The range of one argument, as the operation's dialog allows it.
struct Argument {
    const char* name;
    int low;
    int high;
};

struct Operation {
    const char* name;
    std::vector<Argument> arguments;
    int (*apply)(CClipDIB2& clip, const std::vector<int>& a);
};

// Only the displayed size of a rotated clip depends on these (a vertical card's drawing area).
constexpr int kCardWidth = 282;
constexpr int kCardHeight = 410;

const Argument kPercent{"P", 0, 200};

const std::vector<Operation>& Operations()
{
    static const std::vector<Operation> operations = {
        {"grayscale", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.ToGrayscale(); }},
        {"brightness", {kPercent}, [](CClipDIB2& c, const std::vector<int>& a) { return c.Brightness(a[0]); }},
        {"contrast", {kPercent}, [](CClipDIB2& c, const std::vector<int>& a) { return c.Contrast(a[0]); }},
        {"invert", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.Invert(); }},
        {"colorize", {{"H", 0, 255}}, [](CClipDIB2& c, const std::vector<int>& a) { return c.Colorize(a[0]); }},
        {"sepia", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.Sepia(); }},
        {"gold", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.Gold(); }},
        {"copper", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.Copper(); }},
        {"rgbshift", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.RgbShift(); }},
        {"mirror", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.MirrorLeftRight(); }},
        {"flip", {}, [](CClipDIB2& c, const std::vector<int>&) { return c.FlipUpDown(); }},
        {"trapezoid", {{"RATE", 1, 99}, {"EDGE", 1, 4}},
         [](CClipDIB2& c, const std::vector<int>& a) { return c.Trapezoid(a[0], a[1]); }},
        {"rotate", {{"ANGLE", -180, 180}, {"FILL", 0, 1}},
         [](CClipDIB2& c, const std::vector<int>& a) { return c.Rotate(100, a[0], a[1], kCardWidth, kCardHeight); }},
        {"gradation",
         {{"DIR", 0, 3}, {"DIST", 0, 3}, {"MAX", 0, 200}, {"MIN", 0, 200}, {"PITCH", 1, 20}, {"R", 0, 1}, {"G", 0, 1},
          {"B", 0, 1}},
         [](CClipDIB2& c, const std::vector<int>& a) {
             return c.Gradation(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
         }},
        // Type 7 removes the watermark, which the clip reports as 0 without failing.
        {"watermark", {{"TYPE", 0, 7}},
         [](CClipDIB2& c, const std::vector<int>& a) { return c.SetPattern(a[0]) == 1 || a[0] == kNoWatermark ? 1 : 0; }},
    };
    return operations;
}

const Operation* FindOperation(const std::string& name)
{
    for (const Operation& op : Operations())
        if (name == op.name)
            return &op;
    return nullptr;
}

bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

struct Step {
    const Operation* op;
    std::vector<int> values;
};

// Reads the operations before PICTURE and OUT.png; an empty message means success.
std::string ParseSteps(const std::vector<std::string>& args, std::vector<Step>& steps)
{
    const size_t end = args.size() - 2;
    for (size_t i = 0; i < end;) {
        const Operation* op = FindOperation(args[i]);
        if (op == nullptr)
            return "op: unknown operation " + args[i];
        ++i;
        Step step{op, {}};
        for (const Argument& argument : op->arguments) {
            int value = 0;
            if (i >= end || !ParseInt(args[i], value) || value < argument.low || value > argument.high)
                return std::string("op: ") + op->name + " needs " + argument.name +
                       " from " + std::to_string(argument.low) + " to " + std::to_string(argument.high);
            step.values.push_back(value);
            ++i;
        }
        steps.push_back(std::move(step));
    }
    return steps.empty() ? "usage: op NAME [ARGS]... PICTURE OUT.png" : "";
}

int RunOperations(const std::vector<std::string>& args)
{
    if (args.size() < 3)
        return CliFail("usage: op NAME [ARGS]... PICTURE OUT.png");
    std::vector<Step> steps;
    if (const std::string error = ParseSteps(args, steps); !error.empty())
        return CliFail(error);

    const std::string& picturePath = args[args.size() - 2];
    const std::string& outPath = args.back();
    LoadedPicture loaded;
    std::string failure;
    if (!LoadPictureByExtension(picturePath, kColorModeTrueColor, loaded, failure))
        return CliFail(failure);
    CClipDIB2 clip;
    std::string message;
    clip.SetMessageSink([&](const std::string& text) { message = text; });
    if (!clip.Adopt(std::move(loaded)))
        return CliFail(kMsgOutOfMemory);

    for (const Step& step : steps) {
        message.clear();
        if (!step.op->apply(clip, step.values))
            return CliFail(message.empty() ? std::string("op: ") + step.op->name + " was refused for this picture"
                                           : message);
    }
    const DibBlock* pattern = clip.PatternOn() ? &clip.Pattern() : nullptr;
    if (!WritePicturePng(clip.Dib(), &clip.Mask(), outPath, pattern))
        return CliFail("PNGファイルを書き込めません: " + outPath);
    return 0;
}

std::string Usage()
{
    std::string usage = "NAME [ARGS]... PICTURE OUT.png  (";
    for (const Operation& op : Operations()) {
        usage += op.name;
        for (const Argument& a : op.arguments)
            usage += std::string(" ") + a.name;
        usage += &op == &Operations().back() ? ")" : ", ";
    }
    return usage;
}

const bool registered = RegisterCliCommand("op", {Usage(), RunOperations});

}  // namespace
