#include "ventanas/concepto_entrada.h"

#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/medidas.h"
#include "ventanas/controles.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/textos_libro.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStringList>

using namespace TextosLibro;

ConceptoEntrada::ConceptoEntrada(Modelo& m, QWidget* ventana) : QObject(ventana), m_(m)
{
    lugar_ = new LugarEntrada(m, ventana);
    lugar_->EstableceNombres("ComboFincaGI", "BotonParcela");
    lugar_->EstableceAvisos(kSeleccionFinca, kSeleccionSector);
    lugar_->EstableceEtiqueta("Label11", QStringLiteral("Finca"), QStringLiteral("Sector"));
    lugar_->FiltroEnModo(0);
    lugar_->ButtonOffice1()->setToolTip(QStringLiteral("Filtrar finca por término municipal"));
    lugar_->BotonFinca()->setFixedWidth(PixelesDeTwips(400));
    despliegaFinca_ = BotonDespliegue(ventana, "DespliegaFinca");
    general_ = new QCheckBox(QStringLiteral("Marcar si es un gasto/ingreso general de la explotación"), ventana);
    general_->setObjectName(QStringLiteral("CheckGeneral"));

    categoria_ = CreaComboElegir(ventana, "ComboCategoriaGI", 24);
    despliegaCategoria_ = BotonDespliegue(ventana, "DespliegaCategoria");
    botonCategoria_ = BotonAlta(ventana, "BotonCategoria", QStringLiteral("Nueva categoría"));
    subcategoria_ = CreaComboElegir(ventana, "ComboSubcategoriaGI", 24);
    despliegaSubcategoria_ = BotonDespliegue(ventana, "DespliegaSubcategoria");
    botonSubcategoria_ = BotonAlta(ventana, "BotonSubcategoria", QStringLiteral("Nueva subcategoría"));
    cultivo_ = CreaComboElegir(ventana, "ComboCultivo", 24);
    despliegaCultivo_ = BotonDespliegue(ventana, "DespliegaCultivo");
    botonCultivo_ = BotonAlta(ventana, "BotonCultivo", QStringLiteral("Cultivos de la campaña"));
}

void ConceptoEntrada::Rellena(bool conAvisos)
{
    categoria_->clear();
    categoria_->addItems(TextosColumna(m_.Categorias, &Categoria::NombreCategoria));
    subcategoria_->clear();
    subcategoria_->addItems(TextosColumna(m_.Subcategorias, &Subcategoria::NombreSubcategoria));
    cultivo_->clear();
    cultivo_->addItems(TextosColumna(m_.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña));
    if (conAvisos)
        MuestraAvisos();
}

void ConceptoEntrada::MuestraAvisos()
{
    categoria_->EstableceTexto(kSeleccionCategoria);
    subcategoria_->EstableceTexto(kSeleccionSubcategoria);
    cultivo_->EstableceTexto(kSeleccionCutivo);
}

void ConceptoEntrada::FiltraSubcategorias(const QString& categoria)
{
    QStringList suyas;
    for (const Subcategoria& s : m_.Subcategorias)
        if (s.CategoriaSubcategoria == categoria)
            suyas << s.NombreSubcategoria;
    subcategoria_->clear();
    subcategoria_->addItems(suyas);
    subcategoria_->EstableceTexto(kSeleccionSubcategoria);
}

void ConceptoEntrada::MuestraCategoria(const QString& subcategoria)
{
    QString categoria = kSeleccionCategoria;
    for (const Subcategoria& s : m_.Subcategorias)
        if (s.NombreSubcategoria == subcategoria) {
            categoria = s.CategoriaSubcategoria;
            break;
        }
    categoria_->EstableceTexto(categoria);
}

void ConceptoEntrada::ConectaDespliegues(std::function<void()> antes)
{
    auto despliega = [this, antes](QPushButton* boton, std::function<void()> abre) {
        connect(boton, &QPushButton::clicked, this, [antes, abre = std::move(abre)] {
            if (antes)
                antes();
            abre();
        });
    };
    despliega(despliegaCategoria_, [this] {
        categoria_->Despliega(TextosColumna(m_.Categorias, &Categoria::NombreCategoria), kSeleccionCategoria);
    });
    despliega(despliegaSubcategoria_, [this] {
        subcategoria_->Despliega(TextosColumna(m_.Subcategorias, &Subcategoria::NombreSubcategoria),
                                 kSeleccionSubcategoria);
    });
    despliega(despliegaCultivo_, [this] {
        cultivo_->Despliega(TextosColumna(m_.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña),
                            kSeleccionCultivo);
    });
}
