#pragma once
// The printer the program prints to: the one printer set-up chooses and the print commands use,
// on はがき paper until another is chosen.

class QPrinter;

QPrinter& AppPrinter();
