// The irrigation section and its editor: the list, copies, the cost
// calculator's results, the place added through "+", and what Accept writes.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "notebook/form_ges_riego.h"
#include "notebook/notebook.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace prueba_form_ges_riego_test {

namespace {

using Editor = FormGesRiego;

struct Banco : ConCampaña {
    Banco() { LlenaRegistros(); }
    std::unique_ptr<Editor> Nuevo() { return EditorNuevo<Editor>(*m, m->Riegos, m->EdicionRiego); }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionRiego, fila); }
    // One stored irrigation of sector S2, made by week 5 of a programme.
    void Guarda()
    {
        m->Riegos.Crece();
        Riego& r = m->Riegos.Ultima();
        r.FechaRiego = DiaOle(QDate(2026, 6, 9));
        r.FincaRiego = QStringLiteral("S2");
        r.PorParcelaRiego = -1;
        r.CultivoRiego = QStringLiteral("Almendro");
        r.ModalidadRiego = QStringLiteral("Goteo");
        r.DosisRiego = 30;
        r.CosteRiego = 12;
        r.SemanaParcelaRiego = 5;
        r.SemanaFincaRiego = 7;
        PreparaRutaCampaña(*m);
        ASSERT_TRUE(GrabaFicheroRiegos(*m));
    }
    QString Fichero() const { return RutaFicheroCampaña(*m, QStringLiteral("Riego ")); }
    Tabla<Riego> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroRiegos, &Modelo::Riegos);
    }
};

// A stand-in for the cost calculator while it lives: it writes a dose and a
// cost into the irrigation being edited, as the calculator does.
struct Calculadora {
    float dosis, coste;
    int veces = 0;
    Calculadora(float d, float c) : dosis(d), coste(c)
    {
        VentanasPendientes().costoRiego = [this](Modelo& m, QWidget*) {
            ++veces;
            Riego& r = m.Riegos[m.EdicionRiego.Fila];
            r.DosisRiego = dosis;
            r.CosteRiego = coste;
        };
    }
    ~Calculadora() { VentanasPendientes().costoRiego = nullptr; }
};

} // namespace

TEST(Riego, ListaConLaMonedaEnElCoste)
{
    Banco b;
    b.m->SignoMoneda = QStringLiteral("€");
    b.Guarda();
    FormGesCampo* hub = b.AbreCuaderno(16);
    EXPECT_EQ(hub->SeccionVisible(), 5);
    Rejilla* g = Hijo<Rejilla>(hub, "GridRiego");
    EXPECT_EQ(Fila(g, 0), (QStringList{"    Nº", "     Fecha", "            Finca a tratar", "              Cultivo",
                                      "        Modalidad", "Dosis riego", " Coste (€)",
                                      "                         Observaciones"}));
    EXPECT_EQ(Fila(g, 1), (QStringList{"1", "09/06/2026", "S2", "Almendro", "Goteo", "30", "12", ""}));
}

// An activation with the irrigations and the currency as they were does not
// rebuild the list: the rows clicked since take back their colour and the
// selected one stays highlighted, as a rebuild shows them. The editor closed,
// or another currency sign, rebuilds it.
TEST(Riego, UnaActivacionSinCambiosNoReconstruyeLaLista)
{
    Banco b;
    b.m->SignoMoneda = QStringLiteral("€");
    b.Guarda();
    b.Guarda();
    FormGesCampo* hub = b.AbreCuaderno(16);
    SeccionCampo* s = hub->Seccion(5);
    Rejilla* g = Hijo<Rejilla>(hub, "GridRiego");
    const auto colores = [g] {
        QList<QColor> c;
        for (int f = 1; f < g->Filas(); ++f)
            c << g->ColorDeFila(f);
        return c;
    };
    PulsaFila(g, 1);
    PulsaFila(g, 2);
    const int antes = s->Reconstrucciones();
    hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{2});
    const QList<QColor> sinReconstruir = colores();
    b.m->Riegos.AnotaCambio();
    hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 1);
    EXPECT_EQ(colores(), sinReconstruir);

    EnModal<Editor>([](Editor& f) { Pulsa(f, "Cancelar"); });
    Pulsa(*hub, "EditaRiego");
    EXPECT_EQ(s->Reconstrucciones(), antes + 2);
    hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 2);

    b.m->SignoMoneda = QStringLiteral("$");
    hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 3);
    EXPECT_EQ(g->Texto(0, 6), QStringLiteral(" Coste ($)"));
    hub->Activa();
    EXPECT_EQ(s->Reconstrucciones(), antes + 3);
}

// No sign set yet: the heading carries the one the program proposes, never
// an empty pair of brackets.
TEST(Riego, ListaSinMonedaConElEuro)
{
    Banco b;
    b.m->SignoMoneda.clear();
    b.Guarda();
    FormGesCampo* hub = b.AbreCuaderno(16);
    EXPECT_EQ(Hijo<Rejilla>(hub, "GridRiego")->Texto(0, 6), QStringLiteral(" Coste (€)"));
}

TEST(Riego, SinCalculadoraElBotonEspera)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_FALSE(Boton(*w, "BotonCosto")->isEnabled());
    Pulsa(*w, "Cancelar");
}

TEST(Riego, LoQueEscribeLaCalculadoraSeGuardaOSeDeshace)
{
    enum class Salida { Acepta, Cancela, AceptaNueva };
    struct Caso {
        const char* nombre;
        Salida salida;
    };
    for (const Caso& c : {Caso{"aceptar la guarda", Salida::Acepta}, Caso{"cancelar la deshace", Salida::Cancela},
                          Caso{"una nueva hecha solo con la calculadora se queda", Salida::AceptaNueva}}) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.Guarda();
        Calculadora calculadora(40.456f, 17.004f);
        const bool nueva = c.salida == Salida::AceptaNueva;
        auto w = nueva ? b.Nuevo() : b.Edita(1);
        Pulsa(*w, "BotonCosto");
        EXPECT_EQ(calculadora.veces, 1);
        EXPECT_EQ(Caja(*w, "TextDosisRiego")->text(), QStringLiteral("40.46"));
        EXPECT_EQ(Caja(*w, "TextCoste")->text(), QStringLiteral("17"));
        GuionTest g;
        if (c.salida == Salida::Cancela) {
            Pulsa(*w, "Cancelar");
        } else {
            if (nueva)
                g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
            Pulsa(*w, "AceptarRiego");
        }
        const Tabla<Riego> f = b.EnFichero();
        ASSERT_EQ(f.Num(), nueva ? 2 : 1);
        const Riego& r = f[f.Num()];
        EXPECT_FLOAT_EQ(r.DosisRiego, c.salida == Salida::Cancela ? 30 : 40.456f);
        EXPECT_FLOAT_EQ(r.CosteRiego, c.salida == Salida::Cancela ? 12 : 17.004f);
        EXPECT_FLOAT_EQ(b.m->Riegos[f.Num()].DosisRiego, r.DosisRiego)
            << "memory and file agree";
    }
}

TEST(Riego, UnaCopiaNoEsDeNingunaSemanaDeProgramacion)
{
    Banco b;
    b.Guarda();
    b.m->EdicionRiego.Seleccion = 1;
    b.m->EdicionRiego.Copiando = -1;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("S2"));
    Pulsa(*w, "AceptarRiego");
    const Tabla<Riego> f = b.EnFichero();
    ASSERT_EQ(f.Num(), 2);
    EXPECT_EQ(f[2].SemanaParcelaRiego, 0);
    EXPECT_EQ(f[2].SemanaFincaRiego, 0);
    EXPECT_EQ(f[2].FincaRiego, QStringLiteral("S2"));
    EXPECT_EQ(f[2].PorParcelaRiego, -1);
    EXPECT_EQ(f[2].ModalidadRiego, QStringLiteral("Goteo"));
    EXPECT_FLOAT_EQ(f[2].CosteRiego, 12);
    EXPECT_EQ(f[1].SemanaParcelaRiego, 5) << "the original keeps its week";
}

// A farm made with the place's "+" is picked as the user picks it: it is the
// irrigation's place.
TEST(Riego, UnaFincaAñadidaConMasEsElLugar)
{
    Banco b;
    b.m->ModoParcela = 0;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label12")->text(), QStringLiteral("Finca o grupos de sectores afectado"));
    FincaNuevaEnModal(QStringLiteral("Finca Sur"));
    Pulsa(*w, "AgregarFinca");
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("Finca Sur"));
    Escribe(Caja(*w, "TextModalidadRiego"), QStringLiteral("Aspersión"));
    Pulsa(*w, "AceptarRiego");
    ASSERT_EQ(b.m->Riegos.Num(), 1);
    EXPECT_EQ(b.m->Riegos[1].FincaRiego, QStringLiteral("Finca Sur"));
    EXPECT_EQ(b.m->Riegos[1].PorParcelaRiego, 0);
}

TEST(Riego, AceptarEscribeElRiegoByteAByte)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label7")->text(), QStringLiteral("Nº 1"));
    Pulsa(*w, "OptionParcela");
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    Escribe(Caja(*w, "TextModalidadRiego"), QStringLiteral("Goteo"));
    Escribe(Caja(*w, "TextDosisRiego"), QStringLiteral("2,5"));
    Escribe(Caja(*w, "TextCoste"), QStringLiteral("50"));
    Pulsa(*w, "AceptarRiego");
    EXPECT_EQ(HexDe(LeeBytes(b.Fichero())),
              HexDe(Hex("01 00"                      // NumRiegos
                        "FF FF"                      // ModoParcela
                        "00 00 00 00 80 88 E6 40"    // FechaRiego 46148 (6 May 2026)
                        "00 00 20 40"                // DosisRiego 2.5
                        "00 00 48 42"                // CosteRiego 50
                        "FF FF"                      // PorParcelaRiego
                        "00 00"                      // SemanaParcelaRiego
                        "00 00"                      // SemanaFincaRiego
                        "02 00 53 00 31 00"          // FincaRiego "S1"
                        "05 00 4F 00 6C 00 69 00 76 00 6F 00"  // CultivoRiego "Olivo"
                        "05 00 47 00 6F 00 74 00 65 00 6F 00"  // ModalidadRiego "Goteo"
                        "00 00")));                  // ObservacionesRiego
}

} // namespace prueba_form_ges_riego_test
