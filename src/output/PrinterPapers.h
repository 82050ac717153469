#pragma once
// The paper each printer prints cards on, kept per printer name in the profile (section
// PRINTPAPER, はがき until another is chosen), whether it prints them borderless (フチなし印刷,
// section PRINTBORDERLESS) where it offers a borderless はがき, and, for a printer that offers
// none, that the user has been told so once (section NOBORDERLESSTOLD).

#include <QPageSize>
#include <QString>

class ProfileFile;

struct PrinterPaper {
    QPageSize paper;
    bool borderless = false;
};

class PrinterPapers {
public:
    explicit PrinterPapers(ProfileFile& profile) : m_profile(profile) {}

    // はがき, not borderless, for a printer never printed on or a stored paper that names none.
    PrinterPaper PaperFor(const QString& printer) const;
    // False, and nothing stored, when the name is empty or the profile cannot be written.
    bool SetPaper(const QString& printer, const PrinterPaper& paper);

    bool ToldNoBorderless(const QString& printer) const;
    bool SetToldNoBorderless(const QString& printer);

private:
    ProfileFile& m_profile;
};
