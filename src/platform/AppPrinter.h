#pragma once
// The printer the program prints to: the one printer set-up chooses and the print commands use.

class QPrinter;

QPrinter& AppPrinter();
