#pragma once
// 「両面を印刷」: the picture side of the card for each contact of the run, then the drawing of
// the tray telling how to put the stack back, then the address sides of the same contacts in the
// same order. Resumable from any card, from either side (a run stopped at the tray, or during the
// address sides, goes on with the address sides only). Printing to a PDF file, the two sides go
// to two files beside it (「…-絵柄面.pdf」, 「…-宛名面.pdf」). The printer's paper is put back as
// it was afterwards.
//
// And 「表裏の確認用に普通紙に印刷」: the same for one sheet of plain paper, both sides marked so
// that held to the light the marks cover each other when the feed setting is right.

#include <QString>

#include <vector>

#include "addressui/AddressPrintRun.h"
#include "output/OutputCard.h"

class QPrinter;
class QWidget;

enum class FirstSide { PictureSide, AddressSide };

struct BothSidesReport {
    // The address sides' run; printed stays 0 unless they were printed.
    PrintRunReport address;
    int picturesPrinted = 0;
    // Where the run ended: PictureSide while the picture sides were printed or at the tray.
    FirstSide endedOn = FirstSide::PictureSide;
};

BothSidesReport PrintBothSides(QPrinter& printer, const OutputCard& picture, const std::vector<Contact>& cards,
                               int first, FirstSide start, const AddressSideSettings& settings,
                               const AddressSender* sender, QWidget* parent);

// False when the user stopped at the tray or a page could not be printed; the failure is said.
bool PrintSideCheck(QPrinter& printer, const OutputCard& picture, const Contact& contact,
                    const AddressSideSettings& settings, const AddressSender* sender, QWidget* parent);

// The file a side goes to when the printer prints to `path`: "card.pdf" and 絵柄面 give
// "card-絵柄面.pdf".
QString SideFileName(const QString& path, const QString& side);
