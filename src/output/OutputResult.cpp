/*
 * Turns a result into words for the user; only NotWritten passes on the stored reason, the other
 * problems have fixed texts.
 */
#include "output/OutputResult.h"

std::string OutputFailureReason(const OutputResult& result)
{
    switch (result.problem) {
    case OutputProblem::None: return {};
    case OutputProblem::BadResolution: return "その解像度では書き出せません";
    case OutputProblem::NotDrawn: return "はがきを描けませんでした（メモリーが足りないか、用紙の大きさが分かりません）";
    case OutputProblem::NotEncoded: return "画像を作れませんでした";
    case OutputProblem::NotWritten: return result.reason;
    }
    return {};
}
