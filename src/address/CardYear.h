#pragma once
// The year the address book's marks, filters and print runs default to: the year of the coming
// New Year. From 1 November on people write the next year's 年賀状, so that year is meant; the
// user may move that day (some start in December), and every window and command follows it.

// A day of the western calendar (month and day from 1).
struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The first day of the year on which the coming New Year's cards are meant.
struct CardYearCutOver {
    int month = 11;
    int day = 1;
};

// The cut-over as given when it names a day from September to December, else the default.
CardYearCutOver ValidCardYearCutOver(const CardYearCutOver& given);

// Today, by the local clock.
LocalDate DateToday();

// The card year on a day of the western calendar (month 1-12), with the default cut-over.
int CardYearOn(int year, int month);
// The card year on a day, with the given cut-over.
int CardYearOn(const LocalDate& date, const CardYearCutOver& cutOver);

// The cut-over CurrentCardYear uses from now on in this process (read from the profile at start).
void UseCardYearCutOver(const CardYearCutOver& cutOver);
CardYearCutOver CardYearCutOverInUse();

// The card year today, by the local clock and the cut-over in use.
int CurrentCardYear();
