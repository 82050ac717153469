#pragma once
// The year the address book's marks, filters and print runs default to: the year of the coming
// New Year. From 1 November on people write the next year's 年賀状, so that year is meant.

// A day of the western calendar (month and day from 1).
struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Today, by the local clock.
LocalDate DateToday();

// The card year on a day of the western calendar (month 1-12).
int CardYearOn(int year, int month);

// The card year today, by the local clock.
int CurrentCardYear();
