#pragma once
// The monthly chart of the book: expenses and income per calendar month for
// one year ("Anual") or two ("Bianual"), counted from the calendar year in
// which the current campaign starts.

#include "book/filtros_registro.h"

#include <QDate>
#include <QString>

#include <array>

struct Modelo;

inline constexpr int kMesesMaximosGrafico = 50;

// The months from the current campaign's start month to today's month,
// both counted; below 0 when the campaign starts after this month.
int MesesDesdeInicioCampaña(QDate inicio, QDate hoy);

// The top of the value axis for the largest monthly sum.
double MaximoEscalaGrafico(double mayor);

// A number as the period label, the axis title and the picture's name write
// it: one blank where a sign would go, then the digits.
QString NumeroConBlanco(int n);

struct DatosGrafico {
    int meses = 12;                 // 12 or 24 slots
    int primerAño = 0;
    std::array<double, 24> gastos{};
    std::array<double, 24> ingresos{};
    double maximo = 500;            // value axis top
    QString periodo;                // "Periodo: ..."
    QString tituloEje;              // "AÑO: ..."
};

// The sums of the entries dated in the chart's year (or two years), the
// campaign rule of the register applied (0 every campaign), "Solo gastos"
// leaving the income out and "Solo ingresos" the expenses.
DatosGrafico CalculaGrafico(const Modelo& m, int primerAño, bool bianual, TipoRegistro tipo, int campaña);
