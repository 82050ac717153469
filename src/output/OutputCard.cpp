/*
 * Builds the message as one heading line followed by each path on its own line.
 */
#include "output/OutputCard.h"

QString MissingPicturesMessage(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return {};
    QString text = QStringLiteral("次の画像ファイルを読めないため、その画像なしで保存しました：");
    for (const std::string& path : paths)
        text += QLatin1Char('\n') + QString::fromStdString(path);
    return text;
}
