/*
 * Lets a printer write its PDF into an anonymous memory file, then checks the bytes and writes
 * them to the real path in one step. The order is: construct, ask Ready(), paint, end the painter,
 * call Finish(); the destructor gives the printer its old file name back. An empty m_path means
 * paper, and then each of these steps leaves the printer alone.
 */
#include "platform/PrinterFileOutput.h"

#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <span>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "model/FileBytes.h"
#include "model/PdfPageBoxes.h"
#include "platform/SafeFileWrite.h"

namespace {

// Qt's PDF writer ignores failed writes, so a PDF is taken as whole only when it ends as every PDF
// ends: with its end-of-file marker, after which only line breaks may follow.
bool EndsLikeWholePdf(const std::vector<uint8_t>& bytes)
{
    size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r' || bytes[end - 1] == ' '))
        --end;
    static constexpr char kMarker[] = "%%EOF";
    const size_t length = sizeof kMarker - 1;
    return end >= length &&
           std::equal(kMarker, kMarker + length, bytes.begin() + static_cast<std::ptrdiff_t>(end - length));
}

// Qt's writer does not say why a write failed; one more byte at the end of what was written
// meets the same refusal (a full memory, a file-size limit) and gives its reason.
int WriteErrorAtEnd(int fd)
{
    // Called after the bytes were copied out, so the extra byte does not reach the saved PDF. 0
    // means the probe succeeded and no reason was found.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    const char probe = 0;
    if (::pwrite(fd, &probe, 1, st.st_size) == 1)
        return 0;
    return errno;
}

// Short reads go on from done and interrupted ones are repeated; a read of 0 bytes before the
// expected size is a failure.
bool ReadAll(int fd, std::vector<uint8_t>& bytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

PrinterFileOutput::PrinterFileOutput(QPrinter& printer)
    : PrinterFileOutput(printer,
                        printer.outputFileName().isEmpty() ? std::string() : FilePathBytes(printer.outputFileName()))
{}

PrinterFileOutput::PrinterFileOutput(QPrinter& printer, std::string path)
    : m_printer(printer), m_savedName(printer.outputFileName()), m_path(std::move(path))
{
    if (!m_path.empty())
        Redirect();
}

// setOutputFileName can change the output format to suit the name, so the format is noted first
// and set again afterwards. The printer is held by reference and must outlive this object.
PrinterFileOutput::~PrinterFileOutput()
{
    if (m_memory >= 0)
        ::close(m_memory);
    if (!m_path.empty()) {
        const QPrinter::OutputFormat format = m_printer.outputFormat();
        m_printer.setOutputFileName(m_savedName);
        m_printer.setOutputFormat(format);
    }
}

void PrinterFileOutput::Redirect()
{
    m_memory = ::memfd_create("hagiro-print", MFD_CLOEXEC);
    if (m_memory < 0) {
        // Kept now because Ready() is asked later, when errno may have changed.
        m_error = errno;
        return;
    }
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    // Opening this path reaches the same memory as the descriptor, so m_memory must stay open
    // until Finish() has read it. The name has no .pdf ending, hence the explicit format above.
    m_printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(m_memory));
}

bool PrinterFileOutput::Ready(std::string& reason) const
{
    if (m_path.empty() || m_memory >= 0)
        return true;
    reason = WriteErrorText(m_error);
    return false;
}

void PrinterFileOutput::KeepExactPageSize(double widthMm, double heightMm)
{
    m_exactWidthMm = widthMm;
    m_exactHeightMm = heightMm;
}

bool PrinterFileOutput::Finish(std::string& reason)
{
    if (m_path.empty())
        return true;
    if (!Ready(reason))
        return false;
    std::vector<uint8_t> bytes;
    if (!ReadAll(m_memory, bytes)) {
        reason = WriteErrorText(errno);
        return false;
    }
    if (!EndsLikeWholePdf(bytes)) {
        const int error = WriteErrorAtEnd(m_memory);
        reason = error != 0 ? WriteErrorText(error) : "PDFを最後まで作れませんでした";
        return false;
    }
    if (m_exactWidthMm > 0) {
        // 72 points to an inch of 25.4 mm: 100 mm becomes about 283.46 points. A width of 0, the
        // initial value, leaves the pages as Qt made them.
        constexpr double kPointsPerMm = 72 / 25.4;
        SetExactPageSize(bytes, m_exactWidthMm * kPointsPerMm, m_exactHeightMm * kPointsPerMm);
    }
    return WriteFileBytesAtomically(m_path, bytes, reason);
}

// path is set before the first check, so it names the file on either failure. When print returns
// false nothing is written and the result is still true: the caller already knows from print
// itself.
bool PrintThroughFile(QPrinter& printer, const std::function<bool()>& print, std::string& path, std::string& reason)
{
    PrinterFileOutput file(printer);
    path = file.Path();
    if (!file.Ready(reason))
        return false;
    return !print() || file.Finish(reason);
}
