#pragma once
// Commands 57607 (print dialog), 57608 (print without a dialog) and 57609 (print preview), on
// the program's shared printer, after the check before printing, with that printer's offsets.
// With no printer installed they say so and offer to save the card as a PDF file instead; a job
// that fails names the printer and why.

#include "output/OutputCard.h"

class QWidget;

void OnFilePrint(const OutputCard& output, QWidget* parent);
void OnFilePrintDirect(const OutputCard& output, QWidget* parent);
void OnFilePrintPreview(const OutputCard& output, QWidget* parent);
