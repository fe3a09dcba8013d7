// The analysis editor and its list: the report file's name and opening, the
// object and destination boxes, the laboratory picked by group, and the file
// an accept writes.

#include "cuaderno.h"

#include "base/textos.h"
#include "masters/form_ges_destinatarios1.h"
#include "core/rutas.h"
#include "notebook/form_ges_analisis.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace prueba_form_ges_analisis_test {

namespace {

using Editor = FormGesAnalisis;

struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        AñadeGrupos(*m, {"Laboratorios", "Otros", "Vacío"});
        AñadeDestinatarios(*m, {"Lab Agro"}, "Laboratorios");
        AñadeDestinatarios(*m, {"Bodega Sur"}, "Otros");
    }

    std::unique_ptr<Editor> Nuevo() { return EditorNuevo<Editor>(*m, m->Analisis, m->EdicionAnalisis); }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionAnalisis, fila); }
    void Agrega(const Analisis& a)
    {
        m->Analisis.Crece();
        m->Analisis.Ultima() = a;
    }
    Tabla<Analisis> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroAnalisis, &Modelo::Analisis);
    }
};

Analisis ConFichero(const QString& ruta)
{
    Analisis a;
    a.FechaAnalisis = DiaOle(QDate(2026, 3, 1));
    a.FicheroAnalisis = ruta;
    a.LaboratorioAnalisis = QStringLiteral("Lab Agro");
    return a;
}

} // namespace

TEST(SeccionAnalisis, ElFicheroSeListaPorSuNombre)
{
    Banco b;
    const QStringList rutas = {QStringLiteral("C:\\a\\b.pdf"), QStringLiteral("/x/b.pdf"), QStringLiteral("b.pdf"),
                               QString()};
    for (const QString& r : rutas)
        b.Agrega(ConFichero(r));
    FormGesCampo* hub = b.AbreCuaderno(14);
    auto* g = Hijo<Rejilla>(hub, "GridAnalisis");
    ASSERT_EQ(g->Columnas(), 13);
    EXPECT_EQ(g->Texto(0, 11), QStringLiteral("               Fichero análisis"));
    EXPECT_EQ(Columna(g, 11, 4),
              (QStringList{QStringLiteral("b.pdf"), QStringLiteral("b.pdf"), QStringLiteral("b.pdf"), QString()}));
    EXPECT_EQ(Columna(g, 0, 2), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2")}));
    EXPECT_TRUE(Boton(hub, "GastosGenerales")->isVisible());
}

// A laboratory added through its "+" is picked in the laboratory list and
// stored with the analysis.
TEST(EditorAnalisis, ElLaboratorioAñadidoQuedaElegido)
{
    Banco b;
    auto e = b.Nuevo();
    Elige(*e, "ComboGrupos", QStringLiteral("Laboratorios"));
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        Teclea(f, "TextNombreDestinatario", QStringLiteral("Lab Sur"));
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        Pulsa(f, "AceptarDestinatario");
    });
    Pulsa(*e, "BotonDestinatario");
    EXPECT_EQ(Hijo<QComboBox>(*e, "ComboLaboratorio")->currentText(), QStringLiteral("Lab Sur"));
    Pulsa(*e, "AceptarLaboratorio");
    const Tabla<Analisis> f = b.EnFichero();
    ASSERT_EQ(f.Num(), 1);
    EXPECT_EQ(f[1].LaboratorioAnalisis, QStringLiteral("Lab Sur"));
}

TEST(EditorAnalisis, VerArchivoSoloAbreDocumentos)
{
    enum class Fichero { Documento, Ejecutable, Vacio };
    struct Caso {
        const char* nombre;
        Fichero fichero;
        bool abre;
        bool aviso;
    };
    const Caso casos[] = {
        {"documento", Fichero::Documento, true, false},
        {"ejecutable", Fichero::Ejecutable, false, true},
        {"sin fichero", Fichero::Vacio, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        QString ruta;
        if (c.fichero != Fichero::Vacio) {
            ruta = b.carpeta.filePath(c.fichero == Fichero::Documento ? QStringLiteral("informe.pdf")
                                                                       : QStringLiteral("informe.sh"));
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.fichero == Fichero::Documento ? "%PDF-1.4\n" : "#!/bin/sh\necho hola\n");
            f.close();
            if (c.fichero == Fichero::Ejecutable)
                f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
        }
        b.Agrega(ConFichero(ruta));
        const VisorFalso visor;
        auto w = b.Edita(1);
        EXPECT_EQ(Caja(*w, "TextFichero")->text(), NombreFicheroAnalisis(ruta));
        {
            GuionTest g;
            if (c.aviso)
                g.EsperaQueEmpiece(Dialogo::Tipo::Aviso, QStringLiteral("Por seguridad no se abre "));
            Pulsa(*w, "VerArchivo");
        }
        EXPECT_EQ(visor.abiertos.size(), c.abre ? 1 : 0);
        Pulsa(*w, "Cancelar");
    }
}

// This editor shows no area: choosing a sector puts no label of it over the
// heading.
TEST(EditorAnalisis, ElegirLugarNoDejaEtiquetaSobreElTitulo)
{
    Banco b;
    b.m->ModoParcela = -1;
    auto w = b.Nuevo();
    Elige(*w, "ComboFinca", QStringLiteral("S2"));
    auto* superficie = Hijo<QLabel>(*w, "LabelSSuperf");
    ASSERT_TRUE(superficie);
    EXPECT_FALSE(superficie->isVisible()) << superficie->text().toStdString();
    Pulsa(*w, "Cancelar");
}

TEST(EditorAnalisis, ObjetoEscritoSeGuardaYLosAvisosVacios)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboObjetoLaboratorio")->currentText(), QStringLiteral("Selecciona objeto"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboDestinoLaboratorio")->currentText(), QStringLiteral("Selecciona el destino"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("GRUPOS DE DESTINATARIO"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label25")->text(), QStringLiteral("Nº 1"));
    auto* objeto = Hijo<QComboBox>(*w, "ComboObjetoLaboratorio");
    Borra(objeto->lineEdit());
    Teclea(objeto, QStringLiteral("Hojas de vid"));
    Pulsa(*w, "AceptarLaboratorio");
    const Tabla<Analisis> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].ObjetoAnalisis, QStringLiteral("Hojas de vid"));
    EXPECT_EQ(t[1].DestinoAnalisis, QString());
    EXPECT_EQ(t[1].LaboratorioAnalisis, QString());
    EXPECT_EQ(t[1].FincaAnalisis, QString());
    EXPECT_EQ(t[1].FechaAnalisis, HoyOle());
}

// A crop typed in its box, and nothing else, reaches the file: in a stored
// analysis as in a new one.
TEST(EditorAnalisis, ElCultivoEscritoSoloSeGuarda)
{
    for (const bool nueva : {false, true}) {
        SCOPED_TRACE(nueva ? "nueva" : "guardada");
        Banco b;
        if (!nueva) {
            b.Agrega(ConFichero(QString()));
            PreparaRutaCampaña(*b.m);
            ASSERT_TRUE(GrabaFicheroAnalisis(*b.m));
        }
        auto w = nueva ? b.Nuevo() : b.Edita(1);
        auto* cultivo = Hijo<QComboBox>(*w, "ComboCultivo");
        Borra(cultivo->lineEdit());
        Teclea(cultivo, QStringLiteral("Vid"));
        Pulsa(*w, "AceptarLaboratorio");
        ASSERT_FALSE(w->isVisible());
        const Tabla<Analisis> t = b.EnFichero();
        ASSERT_EQ(t.Num(), 1);
        EXPECT_EQ(t[1].CultivoAnalisis, QStringLiteral("Vid"));
    }
}

TEST(EditorAnalisis, ElGrupoDelLaboratorioEsElDeAhora)
{
    Banco b;
    Analisis a = ConFichero(QString());
    a.GrupoLaboratorioAnalisis = QStringLiteral("Otros");
    b.Agrega(a);
    auto w = b.Edita(1);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("Laboratorios"));
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(b.m->Analisis[1].GrupoLaboratorioAnalisis, QStringLiteral("Otros"));
}

TEST(EditorAnalisis, UnGrupoSinDestinatariosDejaElLaboratorioVacio)
{
    Banco b;
    b.Agrega(ConFichero(QString()));
    auto w = b.Edita(1);
    Elige(*w, "ComboGrupos", QStringLiteral("Vacío"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboLaboratorio")->currentText(), QString());
    Pulsa(*w, "AceptarLaboratorio");
    const Tabla<Analisis> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].LaboratorioAnalisis, QString());
    EXPECT_EQ(t[1].GrupoLaboratorioAnalisis, QStringLiteral("Vacío"));
}

TEST(EditorAnalisis, AceptarEscribeElFicheroByteAByte)
{
    Banco b;
    b.m->ModoParcela = -1;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("Selección de sector"));
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboFinca", QStringLiteral("S2"));
    Elige(*w, "ComboLaboratorio", QStringLiteral("Lab Agro"));
    Elige(*w, "ComboDestinoLaboratorio", QStringLiteral("(At) Atria"));
    Escribe(Caja(*w, "TextCoste"), QStringLiteral("2,5"));
    Pulsa(*w, "AceptarLaboratorio");
    const char* const esperado =
        "01 00"
        "00 00 00 00 80 88 E6 40"                                // Fecha 6/5/2026
        "FF FF"                                                  // PorParcela: a sector
        "00 00 20 40"                                            // Coste 2.5
        "00 00"                                                  // Boletin
        "08 00 4C 00 61 00 62 00 20 00 41 00 67 00 72 00 6F 00"  // "Lab Agro"
        "02 00 53 00 32 00"                                      // "S2"
        "00 00"                                                  // Objeto
        "0A 00 28 00 41 00 74 00 29 00 20 00 41 00 74 00 72 00 69 00 61 00"   // "(At) Atria"
        "00 00 00 00 00 00 00 00"                                // Materia, Concentracion, Fichero, Observaciones
        "08 00 41 00 6C 00 6D 00 65 00 6E 00 64 00 72 00 6F 00"  // "Almendro", the crop of S2
        "00 00";                                                 // GrupoLaboratorio
    const QByteArray bytes = LeeBytes(RutaFicheroCampaña(*b.m, QStringLiteral("Analisis ")));
    EXPECT_EQ(HexDe(bytes), HexDe(Hex(esperado)));
}

// A laboratory's whole name shows in its list, even with the window as
// narrow as it goes.
TEST(EditorAnalisis, ElNombreEnteroDelLaboratorioSeVe)
{
    Banco b;
    const QString nombre = QStringLiteral("Gestión de Envases Manzanares, S.A. (1)");
    b.m->Destinatarios.Crece();
    b.m->Destinatarios.Ultima().NombreDestinatario = nombre;
    b.m->Destinatarios.Ultima().GrupoDestinatario = QStringLiteral("Laboratorios");
    Analisis a = ConFichero(QString());
    a.LaboratorioAnalisis = nombre;
    b.Agrega(a);
    auto w = b.Edita(1);
    w->resize(w->minimumSizeHint());
    QApplication::processEvents();
    auto* laboratorio = Hijo<QComboBox>(*w, "ComboLaboratorio");
    ASSERT_EQ(laboratorio->currentText(), nombre);
    EXPECT_TRUE(MuestraTodoElTexto(laboratorio));
    Pulsa(*w, "Cancelar");
}

} // namespace prueba_form_ges_analisis_test
