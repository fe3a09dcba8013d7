// The inspection editor and its list: the machine advice, the caption, Cancel,
// a machine added with "+", the hidden cost button, and the file an accept
// writes.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "notebook/form_ges_revision.h"
#include "platform/rejilla.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace prueba_form_ges_revision_test {

namespace {

using Editor = FormGesRevision;

struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        m->Maquinas.Crece();
        m->Maquinas.Ultima().NombreMaquina = QStringLiteral("Tractor");
        m->Grupos.Crece();
        m->Grupos.Ultima().NombreGrupo = QStringLiteral("Talleres");
        for (const char* n : {"Taller Sur", "Taller Norte"}) {
            m->Destinatarios.Crece();
            m->Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(n);
            m->Destinatarios.Ultima().GrupoDestinatario = QStringLiteral("Talleres");
        }
    }

    std::unique_ptr<Editor> Nuevo() { return EditorNuevo<Editor>(*m, m->Revisiones, m->EdicionRevision); }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionRevision, fila); }
    void Agrega(int n)
    {
        for (int k = 1; k <= n; ++k) {
            m->Revisiones.Crece();
            Revision& r = m->Revisiones.Ultima();
            r.FechaRevision = DiaOle(QDate(2026, 2, k));
            r.MaquinariaRevision = QStringLiteral("Atomizador");
            r.EmpresaRevision = QStringLiteral("Taller Sur");
            r.AlbaranRevision = QStringLiteral("A-%1").arg(k);
            r.CosteRevision = float(k);
            r.GrupoEmpresaRevision = QStringLiteral("Talleres");
        }
        CalculaSufijoCampaña(*m);
        EstableceRutaExplotacion(*m);
        ASSERT_TRUE(GrabaFicheroRevisiones(*m));
    }
    Tabla<Revision> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroRevisiones, &Modelo::Revisiones);
    }
};

} // namespace

TEST(EditorRevision, SinMaquinaAvisaYSeGuarda)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Selecciona máquina"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboEmpresaRevision")->currentText(),
              QStringLiteral("Selecciona la empresa gestionadora"));
    QTest::mouseClick(Caja(*w, "TextAlbaran"), Qt::LeftButton);
    PulsaConAviso(*w, "AceptarRevision", QStringLiteral("Es conveniente introducir el nombre de la máquina"));
    const Tabla<Revision> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].MaquinariaRevision, QString());
    EXPECT_EQ(t[1].EmpresaRevision, QString()) << "the prompt is no company";
    EXPECT_EQ(t[1].FechaRevision, HoyOle());
    EXPECT_EQ(t[1].EstadoRevision, QString());
}

TEST(EditorRevision, TituloYCancelarDevuelveMaquinaYEmpresa)
{
    Banco b;
    b.Agrega(3);
    auto w = b.Edita(3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Revisiones de maquinaria (nº 3)"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label7")->text(), QStringLiteral("Nº 3"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("Talleres"));
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Elige(*w, "ComboEmpresaRevision", QStringLiteral("Taller Norte"));
    EXPECT_EQ(b.m->Revisiones[3].EmpresaRevision, QStringLiteral("Taller Norte"));
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(b.m->Revisiones[3].MaquinariaRevision, QStringLiteral("Atomizador"));
    EXPECT_EQ(b.m->Revisiones[3].EmpresaRevision, QStringLiteral("Taller Sur"));
    EXPECT_EQ(b.m->EdicionRevision.Editando | b.m->EdicionRevision.Seleccion, 0);
}

TEST(EditorRevision, UnaMaquinaNuevaConMasSeGuardaAlAceptar)
{
    Banco b;
    auto w = b.Nuevo();
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesMaquinaria"));
        Teclea(Hijo<QLineEdit>(*d, "TextNombreMaquinaria"), QStringLiteral("Cosechadora"));
        Hijo<QPushButton>(*d, "AceptarMaquinaria")->click();
    });
    Pulsa(*w, "BotonMaquinaria");
    ASSERT_TRUE(visto);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboMaquinaria")->currentText(), QStringLiteral("Cosechadora"));
    Escribe(Caja(*w, "TextObservacionesRevision"), QStringLiteral("Cambio de aceite"));
    Pulsa(*w, "AceptarRevision");
    const Tabla<Revision> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].MaquinariaRevision, QStringLiteral("Cosechadora"));
}

TEST(EditorRevision, AceptarEscribeElFicheroByteAByte)
{
    Banco b;
    auto w = b.Nuevo();
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboMaquinaria", QStringLiteral("Tractor"));
    Elige(*w, "ComboGrupos", QStringLiteral("Talleres"));
    Escribe(Caja(*w, "TextCoste"), QStringLiteral("10"));
    Pulsa(*w, "AceptarRevision");
    const char* const esperado =
        "01 00"
        "00 00 00 00 80 88 E6 40"                                          // Fecha 6/5/2026
        "00 00 20 41"                                                      // Coste 10
        "07 00 54 00 72 00 61 00 63 00 74 00 6F 00 72 00"                  // "Tractor"
        "0A 00 54 00 61 00 6C 00 6C 00 65 00 72 00 20 00 53 00 75 00 72 00"  // "Taller Sur", first of the group
        "00 00 00 00 00 00"                                                // Albaran, Estado, Observaciones
        "08 00 54 00 61 00 6C 00 6C 00 65 00 72 00 65 00 73 00";           // "Talleres"
    const QByteArray bytes = LeeBytes(RutaFicheroCampaña(*b.m, QStringLiteral("Revision ")));
    EXPECT_EQ(HexDe(bytes), HexDe(Hex(esperado)));
}

TEST(SeccionRevision, SeisColumnasSinGastosYEliminar)
{
    Banco b;
    b.Agrega(3);
    FormGesCampo* hub = b.AbreCuaderno(18);
    auto* g = Hijo<Rejilla>(hub, "GridRevision");
    ASSERT_EQ(g->Columnas(), 6);
    EXPECT_EQ(g->Texto(0, 2), QStringLiteral("                Mecánico-Taller"));
    EXPECT_EQ(Fila(g, 2), (QStringList{QStringLiteral("02/02/2026"), QStringLiteral("Atomizador"),
                                       QStringLiteral("Taller Sur"), QStringLiteral("A-2"), QStringLiteral(" 2"),
                                       QString()}));
    EXPECT_FALSE(Boton(hub, "GastosGenerales")->isVisible());
    PulsaFila(g, 1);
    PulsaConfirmando(*hub, "EliminarRevision",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre Revision  ¿Esta seguro?"));
    const Tabla<Revision> t = b.EnFichero();
    ASSERT_EQ(t.Num(), 2);
    EXPECT_EQ(t[1].AlbaranRevision, QStringLiteral("A-2"));
    EXPECT_EQ(t[2].CosteRevision, 3.0f);
    Pulsa(*hub, "BotonCosecha");
    EXPECT_TRUE(Boton(hub, "GastosGenerales")->isVisible());
}

} // namespace prueba_form_ges_revision_test
