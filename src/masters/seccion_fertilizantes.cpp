// The fertilisers of the window "Maestros": their list, the editor, the
// printed list, the text report and the spreadsheet export.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/impresion_maestros.h"
#include "masters/seccion_maestro.h"
#include "masters/textos_productos.h"
#include "platform/rejilla.h"

#include <QPushButton>

namespace {

constexpr int kColumnasFertilizantes = 17;

// A free-text column widens to its longest text when that is wider.
const ColumnaLista kColumnaFertilizantes[kColumnasFertilizantes] = {
    {"   Nº", 700, 700, Qt::AlignHCenter},
    {"  Nº Registro", 1420, 1420, Qt::AlignHCenter},
    {"     Nombre comercial", 2500, 2500, Qt::AlignLeft},
    {"      Nombre genérico", 2500, 2500, Qt::AlignLeft},
    {"% Nitrógeno", 1300, 0, Qt::AlignHCenter},
    {"  % Fósforo", 1300, 0, Qt::AlignHCenter},
    {"  % Potasio", 1300, 0, Qt::AlignHCenter},
    {"   % Calcio", 1300, 0, Qt::AlignHCenter},
    {"% Magnesio", 1300, 0, Qt::AlignHCenter},
    {"   % Azufre", 1300, 0, Qt::AlignHCenter},
    {"          Otros elementos", 3000, 3000, Qt::AlignLeft},
    {"     Sólido/líquido", 2100, 0, Qt::AlignHCenter},
    {"  Soluble/insoluble", 2100, 0, Qt::AlignHCenter},
    {"Orgánico/inorgánico", 2100, 0, Qt::AlignHCenter},
    {"Precio Unitario", 1500, 0, Qt::AlignHCenter},
    {"           Forma aplicación", 3000, 0, Qt::AlignLeft},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

QString CeldaFertilizante(const Fertilizante& f, int fila, int c)
{
    switch (c) {
    case 0: return TextoNumero(fila);
    case 1: return f.RegistroFertilizante;
    case 2: return f.NombreComercialFertilizante;
    case 3: return f.NombreGenericoFertilizante;
    case 4: return TextoNumeroSistema(f.NitrogenoFertilizante);
    case 5: return TextoNumeroSistema(f.FosforoFertilizante);
    case 6: return TextoNumeroSistema(f.PotasaFertilizante);
    case 7: return TextoNumeroSistema(f.CalcioFertilizante);
    case 8: return TextoNumeroSistema(f.MagnesioFertilizante);
    case 9: return TextoNumeroSistema(f.AzufreFertilizante);
    case 10: return f.OtrosElementosFertilizante;
    case 11: return EstadoFertilizanteLista(f.EstadoFertilizante);
    case 12: return SolubilidadFertilizanteLista(f.SolubilidadFertilizante);
    case 13: return TipoFertilizanteLista(f.TipoFertilizante);
    case 14: return TextoNumeroSistema(RedondeaPar(double(f.PrecioFertilizante), 2));
    case 15: return FormaAplicacionLista(f);
    case 16: return f.ObservacionesFertilizante;
    default: return {};
    }
}

SeccionHub::Controles ControlesFertilizantes()
{
    SeccionHub::Controles c;
    c.seccion = 11;
    c.boton = "BotonFertilizantes";
    c.textoBoton = QStringLiteral("Fertilizantes");
    c.grid = "GridFertilizantes";
    c.imagen = "ImageFertilizantes";
    c.titulo = QStringLiteral("PRODUCTOS FERTILIZANTES");
    c.informacion = QStringLiteral("Crear un registro propio de los productos fertilizantes utilizados");
    c.nuevo = "NewFertilizantes";
    c.edita = "EditaFertilizantes";
    c.elimina = "EliminarFertilizantes";
    c.imprime = "ImprimirFertilizantes";
    c.texto = "TextoFertilizantes";
    c.ayudaNuevo = QStringLiteral("Nuevo fertilizante");
    c.ayudaEdita = QStringLiteral("Editar fertilizante");
    c.ayudaElimina = QStringLiteral("Eliminar fertilizante");
    c.ayudaImprime = QStringLiteral("Imprimir fertilizantes");
    return c;
}

class SeccionFertilizantes : public SeccionMaestro {
public:
    SeccionFertilizantes(FormGesDestinatarios& hub, Modelo& m)
        : SeccionMaestro(hub, m, m.EdicionFertilizante, ControlesFertilizantes())
    {
        tope_ = true;
        excel_ = BotonExportar(*this, "BotonExcelFert");
        AlImprimir = [this] {
            ImprimeRelacionFertilizantes(ventana_, m_);
            hub_.Activa();
        };
        connect(excel_, &QPushButton::clicked, this, [this] {
            ExportaListaMaestros(*this, m_, QStringLiteral("Fertilizantes"),
                                 {8, 12, 25, 25, 12, 12, 12, 25, 22, 22, 22, 30, 35}, "ABEFGIJK");
        });
    }

    int NumRegistros() const override { return m_.Fertilizantes.Num(); }
    void Alinea() override { AlineaColumnas(kColumnaFertilizantes, kColumnasFertilizantes); }
    void Cabecera() override { CabeceraColumnas(kColumnaFertilizantes, kColumnasFertilizantes); }

    void Rellena() override
    {
        const int n = NumRegistros();
        EmpiezaListado(2, n);
        for (int i = 1; i <= n; ++i)
            Asigna(i, i);
        RellenaFilas(
            [this](const FilaTabla& f, int c) { return CeldaFertilizante(m_.Fertilizantes[f.registro], f.registro, c); },
            kColumnaFertilizantes, kColumnasFertilizantes);
    }

    void ActivaBotones() override
    {
        SeccionMaestro::ActivaBotones();
        excel_->setEnabled(NumRegistros() > 0);
    }

protected:
    bool CreceTabla() override { return m_.Fertilizantes.Crece(); }

    void AbreEditor() override
    {
        FormGesFertilizantes editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override { return QStringLiteral("Confirmar la eliminación de este fertilizante"); }

    void EliminaRegistro(int fila) override
    {
        m_.Fertilizantes.Borra(fila);
        GrabaFicheroFertilizantes(m_);
    }

private:
    QPushButton* excel_;
};

} // namespace

SeccionMaestro* CreaSeccionFertilizantes(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionFertilizantes(hub, m);
}
