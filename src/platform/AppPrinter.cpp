#include "platform/AppPrinter.h"

#include <QPageSize>
#include <QPrinter>

namespace {

// A card is printed on a postcard unless the user chooses another paper.
QPrinter& MakeAppPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Postcard));
    printer.setPageOrientation(QPageLayout::Portrait);
    return printer;
}

}  // namespace

QPrinter& AppPrinter()
{
    static QPrinter& printer = MakeAppPrinter();
    return printer;
}
