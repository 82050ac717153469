#pragma once
// A printer that prints to a PDF file (hagiro-cli's PDFs, the print dialog's "print to file")
// writes into memory while this lives; Finish() then checks that the PDF is whole and writes it
// to the file through the one safe write. The printer never touches the final name, so a full
// disk cannot leave a cut PDF where the old file was. A printer that prints on paper is left
// alone.

#include <QString>

#include <functional>
#include <string>

class QPrinter;

class PrinterFileOutput {
public:
    // The printer's own output file name, when it has one.
    explicit PrinterFileOutput(QPrinter& printer);
    // A PDF to the given file (the file system's bytes).
    PrinterFileOutput(QPrinter& printer, std::string path);
    PrinterFileOutput(const PrinterFileOutput&) = delete;
    PrinterFileOutput& operator=(const PrinterFileOutput&) = delete;
    // Points the printer back at the file name it had.
    ~PrinterFileOutput();

    // Whether the printer prints to a file (and so into memory now).
    bool ToFile() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }
    // False when memory for the PDF could not be had; reason says why.
    bool Ready(std::string& reason) const;

    // The PDF's pages get exactly this size (Qt rounds them to whole points) when written.
    void KeepExactPageSize(double widthMm, double heightMm);

    // After the painter on the printer has ended. True when there is nothing to write (paper)
    // or the whole PDF was written; otherwise reason says why and the file is as it was.
    bool Finish(std::string& reason);

private:
    void Redirect();

    QPrinter& m_printer;
    QString m_savedName;
    std::string m_path;
    int m_memory = -1;
    int m_error = 0;
    double m_exactWidthMm = 0;
    double m_exactHeightMm = 0;
};

// Runs print (true when it printed) on the printer, through memory when the printer prints to a
// file. False only when that file could not be written: then path and reason say which and why.
bool PrintThroughFile(QPrinter& printer, const std::function<bool()>& print, std::string& path, std::string& reason);
