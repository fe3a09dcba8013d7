#include "masters/apoyo_maestros.h"

#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/filas.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

ConMaestros::~ConMaestros()
{
    if (v)
        v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete v.data();
}

QPointer<FormGesDestinatarios> ConMaestros::Abre(int seccion)
{
    m->Seccion = seccion;
    v = qobject_cast<FormGesDestinatarios*>(CreaMaestros(*m, nullptr));
    v->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    return v;
}

Rejilla* ConMaestros::Grid(const char* nombre) const
{
    return Hijo<Rejilla>(v.data(), nombre);
}

QPushButton* ConMaestros::B(const char* nombre) const
{
    return Hijo<QPushButton>(v.data(), nombre);
}

void AñadeCategorias(Modelo& m, const QStringList& nombres)
{
    for (const QString& n : nombres) {
        m.Categorias.Crece();
        m.Categorias.Ultima().NombreCategoria = n;
    }
}

void AñadeSubcategorias(Modelo& m, std::initializer_list<SubcategoriaDe> subcategorias)
{
    for (const SubcategoriaDe& s : subcategorias) {
        m.Subcategorias.Crece();
        ::Subcategoria& x = m.Subcategorias.Ultima();
        x.NombreSubcategoria = QString::fromUtf8(s.nombre);
        x.CategoriaSubcategoria = QString::fromUtf8(s.categoria);
        x.TipoSubcategoria = s.tipo;
    }
}

void ConMaestros::Categorias(const QStringList& nombres)
{
    AñadeCategorias(*m, nombres);
}

void ConMaestros::Subcategoria(const QString& nombre, const QString& categoria, const QString& unidad,
                               qint16 tipo, const QString& notas)
{
    m->Subcategorias.Crece();
    ::Subcategoria& s = m->Subcategorias.Ultima();
    s.NombreSubcategoria = nombre;
    s.CategoriaSubcategoria = categoria;
    s.UnidadSubcategoria = unidad;
    s.TipoSubcategoria = tipo;
    s.ObservacionesSubcategoria = notas;
}

void ConMaestros::Grupos(const QStringList& nombres)
{
    for (const QString& n : nombres) {
        m->Grupos.Crece();
        m->Grupos.Ultima().NombreGrupo = n;
    }
}

void ConMaestros::Destinatario(const QString& nombre, const QString& grupo)
{
    m->Destinatarios.Crece();
    m->Destinatarios.Ultima().NombreDestinatario = nombre;
    m->Destinatarios.Ultima().GrupoDestinatario = grupo;
}

Apunte& ConMaestros::ApunteLibro()
{
    m->Apuntes.Crece();
    return m->Apuntes.Ultima();
}

Fitosanitario& ConProductos::Producto(const QString& nombre)
{
    Fitosanitario& f = NuevaFila(m->Fitosanitarios);
    f.NombreComercialFitosanitario = nombre;
    return f;
}

Fertilizante& ConProductos::Abono(const QString& nombre)
{
    Fertilizante& f = NuevaFila(m->Fertilizantes);
    f.NombreComercialFertilizante = nombre;
    return f;
}

void LeeInforme(Modelo& m, InformeVisto& visto)
{
    AlAbrirseModal([&m, &visto](QDialog* d) {
        auto* f = qobject_cast<FormRich*>(d);
        EXPECT_TRUE(f) << d->objectName().toStdString();
        if (f) {
            visto.texto = f->Texto().TextoPlano();
            visto.seccion = m.Seccion;
            visto.modo = m.ModoListado;
        }
        d->reject();
    });
}
