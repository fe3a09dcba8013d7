#pragma once
// Amounts of the income and expense book as the totals add them up.

struct Apunte;

// What an entry adds to the totals of the book: price × quantity with its
// tax. An amount that is not a finite number (a damaged file, or a product
// beyond the range of a Single) adds nothing.
float ImporteApunte(const Apunte& a);
