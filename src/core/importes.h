#pragma once
// Amounts of the income and expense book as the totals add them up.

struct Apunte;

// What an entry adds to the totals of the book: price × quantity with its
// tax. An amount that is not a finite number (a damaged file, or a product
// beyond the range of a Single) adds nothing.
float ImporteApunte(const Apunte& a);

// An amount to the cent as the book's windows show their sums, a half away
// from zero: the one rule of every total they show, print or export (the
// register's, its summaries', the movement filter's and the campaign
// summary's), each total rounded once and a balance the difference of the
// totals as shown, so that the figures shown add up. What is not a number
// counts 0.
double RedondeaCentimos(double valor);
