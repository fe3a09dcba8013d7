// Every printed list and report of the program, with long values in every
// field it prints, measured with the installed fonts: nothing may stand
// outside the printable area of an A4 sheet.

#include "book/copia_apuntes.h"
#include "book/impresion_listado.h"
#include "book/resumen_libro.h"
#include "costs/costs.h"
#include "costs/form_ges_coste.h"
#include "costs/form_ges_gastos_resumen.h"
#include "filters/listado_movimientos.h"
#include "filters/resumen_campana.h"
#include "holding/impresiones_explotacion.h"
#include "invoices/invoices.h"
#include "notebook/informes_cuaderno.h"
#include "reports/listado_historial.h"
#include "shell/lista_usuarios.h"
#include "statutory/statutory.h"
#include "work/impresion_partes.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/impresion_maestros.h"
#include "platform/dialogos.h"
#include "printing/celdas_impresas.h"
#include "printing/frm_prt_dlg.h"
#include "support/ayuda.h"
#include "support/celdas_impresas.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "support/volcado.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace prueba_impresiones_en_papel_test {

namespace {

// A text of `n` characters made of words, as a long value is typed.
QString Largo(int n, const QString& palabras = QStringLiteral("Explotación agrícola del Campo de Cartagena y "))
{
    QString texto;
    while (texto.size() < n)
        texto += palabras;
    return texto.left(n).trimmed();
}

// Every text the user can type into a farm-office record, at lengths a
// careful user reaches: names and places of a few dozen characters, codes
// and phones as long as real ones get, notes of a paragraph.
const QString kNombre = Largo(40);
const QString kNotas = Largo(400, QStringLiteral("Aplicación realizada con viento en calma y la tierra húmeda "));
const QString kCodigo = QStringLiteral("ES-30-0123456789");
const QString kTelefono = QStringLiteral("+34 968 123 456");
const QString kCorreo = QStringLiteral("administracion@agricolacartagena.es");
const QString kWeb = QStringLiteral("https://www.agricolacartagena.es");
const QString kDireccion = Largo(60, QStringLiteral("Carretera de la Unión, kilómetro doce, paraje "));
const QString kPersona = QStringLiteral("María Dolores Fernández-Sánchez Martínez");

// The table with one row, that row to fill.
template <class T>
T& UnaFila(Tabla<T>& tabla)
{
    tabla.Redimensiona(1);
    return tabla[1];
}

// The same value in each of the fields.
template <class T, class V, class C>
void Pon(T& r, const V& valor, std::initializer_list<C T::*> campos)
{
    for (C T::*campo : campos)
        r.*campo = valor;
}

constexpr float kCifra = 12345.67f;
constexpr double kFecha = 45000;

void LlenaDestinatario(Modelo& m)
{
    using D = Destinatario;
    D& d = UnaFila(m.Destinatarios);
    Pon(d, kPersona, {&D::NombreDestinatario, &D::AdministradorDestinatario});
    Pon(d, kCodigo, {&D::CifDestinatario, &D::IdentificacionDestinatario});
    Pon(d, kTelefono, {&D::Tlf1Destinatario, &D::Tlf2Destinatario});
    d.DireccionDestinatario = kDireccion;
    d.CodigoPostalDestinatario = QStringLiteral("30360");
    d.PoblacionDestinatario = kNombre;
    d.ProvinciaDestinatario = QStringLiteral("Santa Cruz de Tenerife");
    d.CorreoDestinatario = kCorreo;
    d.WebDestinatario = kWeb;
    d.ObservacionesDestinatario = kNotas;
    d.TipoCarnetDestinatario = QStringLiteral("Cualificado");
}

void LlenaExplotacion(Modelo& m)
{
    using E = Explotacion;
    E& e = UnaFila(m.Explotaciones);
    Pon(e, kNombre, {&E::NombreExplotacion, &E::PoblacionExplotacion});
    Pon(e, kCodigo, {&E::RegistroExplotacion, &E::CifExplotacion});
    Pon(e, kTelefono, {&E::Telefono1Explotacion, &E::Telefono2Explotacion});
    e.DomicilioExplotacion = kDireccion;
    e.CodigoPostalExplotacion = QStringLiteral("30360");
    e.ProvinciaExplotacion = QStringLiteral("Santa Cruz de Tenerife");
    e.WebExplotacion = kWeb;
    e.CorreoExplotacion = kCorreo;
    e.RepresentanteExplotacion = kPersona;
    e.ObservacionesExplotacion = kNotas;
    Pon(e, qint16(-1),
        {&E::GestionPlagasExplotacion, &E::EcologicaExplotacion, &E::IntegradaExplotacion,
         &E::CertificacionExplotacion, &E::AtriaExplotacion, &E::AsistidaAsesorExplotacion});
    LlenaDestinatario(m);
}

void LlenaFinca(Modelo& m)
{
    Finca& f = UnaFila(m.Fincas);
    Pon(f, kNombre, {&Finca::NombreFinca, &Finca::ExplotacionFinca});
    f.SuperficieFinca = kCifra;
    f.NumParcelasFinca = 2;
    f.ParcelasFinca[1].NombreParcelaFinca = kNombre;
    f.ParcelasFinca[2].NombreParcelaFinca = kNombre;
}

void LlenaAsesor(Modelo& m)
{
    Asesor& a = UnaFila(m.Asesores);
    a.TipoAsesor = 1;
    Pon(a, kPersona, {&Asesor::NombreAsesor, &Asesor::NombreTratadorAsesor});
    Pon(a, kCodigo, {&Asesor::RopoAsesor, &Asesor::CarnetTratadorAsesor});
    a.TipoCarnetTratadorAsesor = QStringLiteral("Cualificado");
    a.NombreAsociacionAsesor = kNombre;
}

void LlenaMaquina(Modelo& m)
{
    Maquina& q = UnaFila(m.Maquinas);
    Pon(q, kNombre, {&Maquina::NombreMaquina, &Maquina::UtilidadMaquina});
    q.PropiedadMaquina = 2;
    q.FechaAdquisicionMaquina = kFecha;
    q.FechaInspeccionMaquina = 45100;
    q.ReferenciaMaquina = kCodigo;
    q.ObservacionesMaquina = kNotas;
}

void LlenaCultivo(Modelo& m)
{
    using C = Cultivo;
    C& c = UnaFila(m.Cultivos);
    Pon(c, kNombre, {&C::NombreCultivo, &C::VariedadCultivo, &C::ProteccionCultivo, &C::SistemaRiegoCultivo});
    c.MarcoCultivo = QStringLiteral("6,5 x 4,5 metros");
    c.ObservacionesCultivo = kNotas;
    Pon(c, qint16(1), {&C::SistemaCultivo, &C::ModalidadCultivo, &C::TipoCultivo});
    c.IntensidadCultivo = 2;
    c.SuperficieCultivo = kCifra;
    c.PlantasCultivo = 1234567;
    c.EdadCultivo = 25;
}

void LlenaPersona(Modelo& m)
{
    using P = Persona;
    P& w = UnaFila(m.Personas);
    w.NombrePersona = kPersona;
    Pon(w, kNombre, {&P::CargoPersona, &P::TipoContratoPersona, &P::EntidadPersona});
    w.ContratacionPersona = 1;
    w.FechaContratoPersona = kFecha;
    w.CuentaPersona = QStringLiteral("ES91 2100 0418 4502 0005 1332");
    Pon(w, kCifra, {&P::CostoNormalPersona, &P::CostoExtraPersona, &P::CostoSocialPersona});
    w.ObservacionesPersona = kNotas;
}

void LlenaParcela(Modelo& m)
{
    using P = Parcela;
    P& p = UnaFila(m.Parcelas);
    Pon(p, kNombre, {&P::NombreParcela, &P::TerminoParcela, &P::ParajeParcela, &P::ProteccionParcela});
    Pon(p, kCifra, {&P::SuperficieUtilParcela, &P::CaudalParcela});
    p.ObservacionesParcela = kNotas;
    p.NumRecintosParcela = 2;
    for (int k = 1; k <= 2; ++k) {
        RecintoParcela& r = p.RecintosParcela[size_t(k)];
        r.NumeroRecintoParcela = 32000;
        r.ProvinciaRecintoParcela = 30;
        r.MunicipioRecintoParcela = 999;
        r.PoligonoRecintoParcela = 999;
        r.ParcelaRecintoParcela = 32000;
        r.SuperficieRecintoParcela = kCifra;
        r.PendienteRecintoParcela = 12.5f;
    }
    // A land-use code, and the same use written out.
    p.RecintosParcela[1].UsoRecintoParcela = QStringLiteral("TA");
    p.RecintosParcela[2].UsoRecintoParcela = QStringLiteral("Tierra arable de regadío");
}

void LlenaRiego(Modelo& m)
{
    Riego& r = UnaFila(m.Riegos);
    r.FechaRiego = kFecha;
    Pon(r, kNombre, {&Riego::FincaRiego, &Riego::CultivoRiego, &Riego::ModalidadRiego});
    Pon(r, kCifra, {&Riego::DosisRiego, &Riego::CosteRiego});
    r.ObservacionesRiego = kNotas;
}

void LlenaTratamiento(Modelo& m)
{
    using T = Tratamiento;
    T& t = UnaFila(m.Tratamientos);
    t.FechaTratamiento = kFecha;
    Pon(t, TextoFila(kPersona), {&T::TecnicoTratamiento, &T::AplicadorTratamiento});
    Pon(t, TextoFila(kNombre),
        {&T::FincaTratamiento, &T::Producto1Tratamiento, &T::Producto2Tratamiento, &T::Producto3Tratamiento,
         &T::CultivoTratamiento, &T::PlagaTratamiento, &T::MaquinariaTratamiento, &T::EficaciaTratamiento});
    Pon(t, TextoFila(QStringLiteral("Kg.")), {&T::Unidad1Tratamiento, &T::Unidad2Tratamiento, &T::Unidad3Tratamiento});
    Pon(t, kCifra, {&T::Cantidad1Tratamiento, &T::Cantidad2Tratamiento, &T::Cantidad3Tratamiento});
    Pon(t, 1234.56f, {&T::Dosis1Tratamiento, &T::Dosis2Tratamiento, &T::Dosis3Tratamiento});
    Pon(t, qint16(365),
        {&T::PlazoSeguridad1Tratamiento, &T::PlazoSeguridad2Tratamiento, &T::PlazoSeguridad3Tratamiento});
    Pon(t, kCifra, {&T::VolumenCaldoTratamiento, &T::CosteTratamiento});
    t.DistanciaTratamiento = QStringLiteral("más de 50 metros");
    t.ObservacionesTratamiento = kNotas;
    LlenaDestinatario(m);
}

void LlenaLabor(Modelo& m)
{
    Labor& l = UnaFila(m.Labores);
    l.FechaLabor = kFecha;
    Pon(l, kNombre, {&Labor::FincaLabor, &Labor::NombreLabor, &Labor::MaquinariaLabor, &Labor::CultivoLabor});
    l.DuracionLabor = kCifra;
    l.ObservacionesLabor = kNotas;
}

void LlenaAnalisis(Modelo& m)
{
    using A = Analisis;
    A& a = UnaFila(m.Analisis);
    a.FechaAnalisis = kFecha;
    Pon(a, kNombre,
        {&A::FincaAnalisis, &A::CultivoAnalisis, &A::ObjetoAnalisis, &A::DestinoAnalisis, &A::MateriaAnalisis,
         &A::ConcentracionAnalisis});
    a.BoletinAnalisis = kCodigo;
    a.LaboratorioAnalisis = kPersona;
    a.ObservacionesAnalisis = kNotas;
    LlenaDestinatario(m);
}

void LlenaAbonado(Modelo& m)
{
    Abonado& a = UnaFila(m.Abonados);
    a.FechaAbonado = kFecha;
    Pon(a, kNombre, {&Abonado::FincaAbonado, &Abonado::CultivoAbonado, &Abonado::Producto1Abonado});
    for (int k = 1; k <= 3; ++k) {
        a.ProductoAbonado[size_t(k)] = kNombre;
        a.CantidadAbonado[size_t(k)] = kCifra;
    }
    a.Cantidad1Abonado = kCifra;
    a.ObservacionesAbonado = kNotas;
}

void LlenaCosecha(Modelo& m)
{
    using C = Cosecha;
    C& c = UnaFila(m.Cosechas);
    c.FechaCosecha = kFecha;
    Pon(c, kNombre, {&C::FincaCosecha, &C::ProductoCosecha, &C::CalidadCosecha});
    c.ReceptorCosecha = kPersona;
    Pon(c, kCifra, {&C::CantidadCosecha, &C::PrecioCosecha});
    c.UnidadesCosecha = QStringLiteral("Kg.");
    c.ObservacionesCosecha = kNotas;
    LlenaDestinatario(m);
}

void LlenaRevision(Modelo& m)
{
    Revision& r = UnaFila(m.Revisiones);
    r.FechaRevision = kFecha;
    Pon(r, kNombre, {&Revision::MaquinariaRevision, &Revision::EstadoRevision});
    r.EmpresaRevision = kPersona;
    r.AlbaranRevision = kCodigo;
    r.ObservacionesRevision = kNotas;
    LlenaDestinatario(m);
}

void LlenaUsuarios(Modelo& m)
{
    Usuario& u = UnaFila(m.Usuarios);
    u.NombreUsuario = kPersona;
    u.ClaveUsuario = kNombre;
}

void LlenaSubcategorias(Modelo& m)
{
    UnaFila(m.Categorias).NombreCategoria = kNombre;
    Subcategoria& s = UnaFila(m.Subcategorias);
    Pon(s, kNombre, {&Subcategoria::NombreSubcategoria, &Subcategoria::CategoriaSubcategoria});
    s.UnidadSubcategoria = QStringLiteral("Kg.");
    s.ObservacionesSubcategoria = kNotas;
}

void LlenaFitosanitario(Modelo& m)
{
    Fitosanitario& f = UnaFila(m.Fitosanitarios);
    f.NombreComercialFitosanitario = QStringLiteral("Cobre Nordox 75 WG Plus Concentrado");
    f.FormuladoFitosanitario = QStringLiteral("Óxido cuproso 75% (expr. en Cu) [WG]");
    f.RegistroFitosanitario = QStringLiteral("ES-00123456");
    f.DosisFitosanitario = 1234.56f;
    f.UnidadDosisFitosanitario = QStringLiteral("Kg./Ha.");
    f.PlazoSeguridadFitosanitario = 365;
    f.LmrFitosanitario = QStringLiteral("0,05 mg/kg");
    f.AplicacionFitosanitario = QStringLiteral("Pulverización foliar normal");
    f.PeligrosidadFitosanitario = QStringLiteral("Xn Nocivo, N Peligroso");
    f.EnvaseFitosanitario = QStringLiteral("Saco de papel de 25 kg");
    f.EstadoFitosanitario = 1;
    f.PrecioFitosanitario = kCifra;
    f.TitularFitosanitario = kNombre;
    f.ObservacionesFitosanitario = kNotas;
}

void LlenaFertilizante(Modelo& m)
{
    using F = Fertilizante;
    F& f = UnaFila(m.Fertilizantes);
    f.RegistroFertilizante = QStringLiteral("F0001234/2023");
    f.NombreComercialFertilizante = QStringLiteral("Nitrato amónico cálcico 27% N");
    Pon(f, 12.5f,
        {&F::NitrogenoFertilizante, &F::FosforoFertilizante, &F::PotasaFertilizante, &F::CalcioFertilizante,
         &F::MagnesioFertilizante, &F::AzufreFertilizante});
    f.OtrosElementosFertilizante = QStringLiteral("B 0,5% Zn 0,2% Fe 0,1%");
    f.PrecioFertilizante = 125.5f;
    f.EstadoFertilizante = 1;
    f.SolubilidadFertilizante = 3;
    f.TipoFertilizante = 3;
    Pon(f, qint16(-1),
        {&F::FertirrigacionFertilizante, &F::VoleoFertilizante, &F::EnmiendaFertilizante, &F::FoliarFertilizante});
    f.ObservacionesFertilizante = kNotas;
}

// Two entries of the first campaign, an expense and an income, with long
// names in every field and large figures, under the farm and the
// subcategory the summaries group them by.
void LlenaLibro(Modelo& m)
{
    LlenaFinca(m);
    LlenaSubcategorias(m);
    m.CampañaActual = 1;
    for (const qint16 gasto : {qint16(-1), qint16(0)}) {
        m.Apuntes.Crece();
        Apunte& a = m.Apuntes.Ultima();
        a.FechaApunte = kFecha;
        a.GastoApunte = gasto;
        Pon(a, kCifra, {&Apunte::PrecioApunte, &Apunte::CantidadApunte});
        a.IvaApunte = 21;
        a.TotalApunte = kCifra * kCifra * 1.21f;
        a.CampañaApunte = 1;
        Pon(a, TextoFila(kNombre),
            {&Apunte::CategoriaApunte, &Apunte::SubcategoriaApunte, &Apunte::FincaApunte, &Apunte::CultivoApunte,
             &Apunte::DestinatarioApunte, &Apunte::CuentaOrigenApunte});
    }
    m.FechaDesdeImpresion = kFecha;
    m.FechaHastaImpresion = kFecha;
}

CopiaApuntes TodoElLibro(const Modelo& m)
{
    CopiaApuntes copia;
    for (int j = 1; j <= m.Apuntes.Num(); ++j)
        copia.IgualarCuentas(j);
    return copia;
}

// The book listings ask for their second part once the first is laid out.
void AceptaSegundaParte(GuionTest& guion)
{
    guion.EsperaQueEmpiece(Dialogo::Tipo::Confirmacion, QStringLiteral("Confirmar imprimir la segunda parte"));
}

// The book listing of fewer than six fields, on the sheet the dialog
// left, turned as `orientacion` says (the dialog turns it when a field is
// taken out, and offers it upright as well).
void ImprimeLibroEnUnaParte(Modelo& m, const QStringList& campos, QPageLayout::Orientation orientacion)
{
    m.EdicionApunte.Imprimiendo = -1;
    if (!PideImpresion(nullptr, m))
        return;
    m.CampoElegidoImpresion = campos;
    ImpresoraActual().Orientacion = orientacion;
    ImprimeListadoPedido(nullptr, m, TodoElLibro(m), kNombre);
}

// The five fields of a book listing with one taken out.
const QStringList kCincoCampos = {QStringLiteral("Categoría"), QStringLiteral("Subcategoría"),
                                  QStringLiteral("Finca afectada"), QStringLiteral("Cultivo"),
                                  QStringLiteral("Destinatario")};

// A cost report's list: its entries, or the sums by farm.
void ImprimeCostes(Modelo& m, EstadoCoste estado)
{
    FormGesCoste::Bloque b;
    b.def = &DefinicionDe(InformeCostes::Tratamientos).rejillas.front();
    b.estado = estado;
    b.filas = {{kFecha, kNombre, kCifra * 100}, {kFecha, kDireccion, kCifra}};
    ImprimeInformeCoste(nullptr, m, b, false);
}

// The final listing of a crop: its expenses (names cut short) or its income.
void ImprimeListadoDeCultivo(Modelo& m, bool gastos)
{
    ListadoCultivo l;
    l.gastos = gastos;
    l.cultivo = kNombre;
    for (int n = 1; n <= 3; ++n)
        l.lineas.push_back({n * 45, kFecha, kNombre, kNombre, kDireccion, -kCifra * 100});
    l.total = -kCifra * 300;
    l.conTotal = true;
    ImprimeListadoCultivo(nullptr, m, l);
}

void LlenaPartes(Modelo& m)
{
    UnaFila(m.GruposOperaciones).NombreGrupoOperaciones = kNombre;
    Parte& r = UnaFila(m.Partes);
    r.FechaParte = kFecha;
    Pon(r, kCifra,
        {&Parte::HorasNormalParte, &Parte::HorasExtraParte, &Parte::HorasMaquinariaParte, &Parte::CosteManoObraParte,
         &Parte::CosteMaquinariaParte});
    Pon(r, kNombre, {&Parte::FincaParte, &Parte::CultivoParte, &Parte::GrupoOperacionesParte, &Parte::OperacionParte,
                     &Parte::MaquinariaParte});
    r.TrabajadorParte = kPersona;
    r.ObservacionesParte = kNotas;
}

void LlenaFactura(Modelo& m)
{
    LlenaExplotacion(m);
    m.ExplotacionActual = 1;
    FacturaCosecha& f = UnaFila(m.FacturasCosecha);
    f.FechaFacturaCosecha = kFecha;
    f.SerieFacturaCosecha = QStringLiteral("A-2026");
    f.NumeroFacturaCosecha = QStringLiteral("000123");
    f.PerceptorFacturaCosecha = kPersona;
    f.FormaPagoFacturaCosecha = kNombre;
    f.NotasFacturaCosecha = kNotas;
    f.NumLineasFacturaCosecha = 3;
    for (int k = 1; k <= 3; ++k) {
        LineaFacturaCosecha& l = f.LineasFacturaCosecha[size_t(k)];
        Pon(l, kNombre, {&LineaFacturaCosecha::ProductoLineaFacturaCosecha, &LineaFacturaCosecha::CalidadLineaFacturaCosecha});
        Pon(l, kCifra, {&LineaFacturaCosecha::CantidadLineaFacturaCosecha, &LineaFacturaCosecha::PrecioLineaFacturaCosecha});
        l.UnidadLineaFacturaCosecha = QStringLiteral("Kg.");
        l.IvaLineaFacturaCosecha = 21;
    }
}

struct Impreso {
    const char* nombre;
    std::function<void(Modelo&)> llena;
    std::function<void(Modelo&)> imprime;
};

// A report of the notebook's sections: its kind flag is set first.
std::function<void(Modelo&)> Informe(void (*informe)(QWidget*, Modelo&), EstadoEdicion Modelo::*edicion)
{
    return [informe, edicion](Modelo& m) {
        (m.*edicion).Imprimiendo = -1;
        informe(nullptr, m);
    };
}

// The fill of `impreso`, on a model whose currency sign is the euro.
std::function<void(Modelo&)> LlenaConEuro(const Impreso& impreso)
{
    return [&impreso](Modelo& m) {
        m.SignoMoneda = QStringLiteral("€");
        impreso.llena(m);
    };
}

const std::vector<Impreso>& Impresos()
{
    static const std::vector<Impreso> impresos = {
        {"explotaciones", LlenaExplotacion, [](Modelo& m) { ImprimeListaExplotaciones(nullptr, m); }},
        {"fincas", LlenaFinca, [](Modelo& m) { ImprimeListaFincas(nullptr, m); }},
        {"asesores", LlenaAsesor, [](Modelo& m) { ImprimeListaAsesores(nullptr, m); }},
        {"maquinaria", LlenaMaquina, [](Modelo& m) { ImprimeListaMaquinaria(nullptr, m); }},
        {"cultivos", LlenaCultivo, [](Modelo& m) { ImprimeListaCultivos(nullptr, m); }},
        {"personal", LlenaPersona, [](Modelo& m) { ImprimeListaPersonal(nullptr, m); }},
        {"parcelas", LlenaParcela, Informe(ImprimeInformeParcelas, &Modelo::EdicionParcela)},
        {"riegos", LlenaRiego, Informe(ImprimeInformeRiegos, &Modelo::EdicionRiego)},
        {"tratamientos", LlenaTratamiento, Informe(ImprimeInformeTratamientos, &Modelo::EdicionTratamiento)},
        {"labores", LlenaLabor, Informe(ImprimeInformeLabores, &Modelo::EdicionLabor)},
        {"análisis", LlenaAnalisis, Informe(ImprimeInformeAnalisis, &Modelo::EdicionAnalisis)},
        {"abonados", LlenaAbonado, Informe(ImprimeInformeAbonados, &Modelo::EdicionAbonado)},
        {"cosechas", LlenaCosecha, Informe(ImprimeInformeCosechas, &Modelo::EdicionCosecha)},
        {"revisiones", LlenaRevision, Informe(ImprimeInformeRevisiones, &Modelo::EdicionRevision)},
        {"usuarios", LlenaUsuarios, [](Modelo& m) { ImprimeListaUsuarios(nullptr, m); }},
        {"historial", [](Modelo&) {},
         [](Modelo& m) {
             const std::vector<LineaListadoHistorial> filas = {
                 {45000, kNotas}, {45001, Largo(85, QStringLiteral("MMMM WWWW "))}, {45002, kNombre}};
             ImprimeListadoHistorial(nullptr, m, QStringLiteral("TRATAMIENTOS FITOSANITARIOS"), 40, int(filas.size()),
                                     [&](int k) { return filas[size_t(k - 1)]; });
         }},
        {"categorías", LlenaSubcategorias, [](Modelo& m) { ImprimeRelacionCategorias(nullptr, m); }},
        {"subcategorías agrupadas", LlenaSubcategorias, [](Modelo& m) { ImprimeSubcategorias(nullptr, m, 1, {}); }},
        {"subcategorías", LlenaSubcategorias, [](Modelo& m) { ImprimeSubcategorias(nullptr, m, 2, {}); }},
        {"subcategorías de una categoría", LlenaSubcategorias,
         [](Modelo& m) { ImprimeSubcategorias(nullptr, m, 3, kNombre); }},
        {"fitosanitarios", LlenaFitosanitario, [](Modelo& m) { ImprimeRelacionFitosanitarios(nullptr, m); }},
        {"fertilizantes", LlenaFertilizante, [](Modelo& m) { ImprimeRelacionFertilizantes(nullptr, m); }},
        {"destinatarios agrupados", LlenaDestinatario,
         [](Modelo& m) { ImprimeDestinatarios(nullptr, m, 1, QString(), -1); }},
        {"fichas de destinatarios", LlenaDestinatario,
         [](Modelo& m) { ImprimeDestinatarios(nullptr, m, 2, QString(), -1); }},
        {"libro en dos partes", LlenaLibro,
         [](Modelo& m) {
             GuionTest guion;
             AceptaSegundaParte(guion);
             m.EdicionApunte.Imprimiendo = -1;
             ImprimeListadoApuntes(nullptr, m, TodoElLibro(m), kNombre);
         }},
        // Upright, with the one field an upright A4 has room for (see
        // LibroEnUnaParteEnHojaGirada).
        {"libro en una parte", LlenaLibro,
         [](Modelo& m) { ImprimeLibroEnUnaParte(m, {QStringLiteral("Destinatario")}, QPageLayout::Portrait); }},
        // Upright all the same with five fields: they start on the paper too.
        {"libro en una parte, cinco campos", LlenaLibro,
         [](Modelo& m) { ImprimeLibroEnUnaParte(m, kCincoCampos, QPageLayout::Portrait); }},
        // Printed without a dialog, on the paper the book listing's left.
        {"resumen del libro", LlenaLibro,
         [](Modelo& m) {
             m.EdicionApunte.Imprimiendo = -1;
             if (PideImpresion(nullptr, m))
                 ImprimeResumen(nullptr, m, ClaseResumen::Subcategorias, 0);
         }},
        {"movimientos", LlenaLibro,
         [](Modelo& m) {
             GuionTest guion;
             AceptaSegundaParte(guion);
             ImprimeListadoMovimientos(nullptr, m, TodoElLibro(m).Filas(), kNombre);
         }},
        {"resumen de campaña", LlenaLibro, [](Modelo& m) { ImprimeResumenCampaña(nullptr, m, TipoResumen::Fincas); }},
        {"costes", [](Modelo&) {}, [](Modelo& m) { ImprimeCostes(m, EstadoCoste::Entradas); }},
        {"costes por fincas", [](Modelo&) {}, [](Modelo& m) { ImprimeCostes(m, EstadoCoste::Fincas); }},
        {"gastos de un cultivo", [](Modelo&) {}, [](Modelo& m) { ImprimeListadoDeCultivo(m, true); }},
        {"ingresos de un cultivo", [](Modelo&) {}, [](Modelo& m) { ImprimeListadoDeCultivo(m, false); }},
        {"partes de un trabajador", LlenaPartes,
         [](Modelo& m) { ImprimePartesTrabajador(nullptr, m, kPersona, RangoPartes{}); }},
        {"partes de una operación", LlenaPartes,
         [](Modelo& m) { ImprimePartesOperacion(nullptr, m, kNombre, RangoPartes{}); }},
        {"relación de partes", LlenaPartes, [](Modelo& m) { ImprimeRelacionPartes(nullptr, m, RangoPartes{}); }},
        {"relación de partes de un grupo", LlenaPartes,
         [](Modelo& m) { ImprimeRelacionPartesGrupo(nullptr, m, kNombre, RangoPartes{}); }},
        {"informe de partes", LlenaPartes, [](Modelo& m) { ImprimeInformePartes(nullptr, m, RangoPartes{}); }},
        {"factura", LlenaFactura, [](Modelo& m) { ImprimeFacturaCosecha(m, nullptr, 1); }},
    };
    return impresos;
}

// The sheets the print dialog offers for a list: A4 upright and turned
// (as the printer's own dialog may leave it), and the narrower A5 and
// Executive.
struct PapelPrueba {
    const char* nombre;
    int indice;   // in ComboTamaño
    bool horizontal;
};
const PapelPrueba kPapelesPrueba[] = {
    {"A4", 1, false}, {"A5", 2, false}, {"Ejecutivo", 4, false}, {"A4 horizontal", 1, true}};
const PapelPrueba& kA5 = kPapelesPrueba[1];
// Every sheet the print dialog offers, upright and turned.
const PapelPrueba kPapelesDelDialogo[] = {
    {"A3", 0, false},        {"A4", 1, false},        {"A5", 2, false},
    {"Carta", 3, false},     {"Ejecutivo", 4, false}, {"Folio", 5, false},
    {"A3 horizontal", 0, true},    {"A4 horizontal", 1, true},        {"A5 horizontal", 2, true},
    {"Carta horizontal", 3, true}, {"Ejecutivo horizontal", 4, true}, {"Folio horizontal", 5, true}};

void EligePapel(QDialog* d, const PapelPrueba& papel)
{
    d->findChild<QComboBox*>(QStringLiteral("ComboTamaño"))->setCurrentIndex(papel.indice);
    if (papel.horizontal) {
        // As the printer's own dialog leaves it.
        auto* horizontal = d->findChild<QRadioButton*>(QStringLiteral("OptionHorizontal"));
        horizontal->setEnabled(true);
        horizontal->setChecked(true);
    }
}

class ImpresionesEnPapel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The documents are caught, but measured with the installed fonts.
        SustituyeMetricasImpresion(nullptr);
        m.SignoMoneda = QStringLiteral("€");
    }

    // A fresh model filled by `llena`, then `imprime` run on it with `papel`
    // picked in the print dialog, the printer's settings put back
    // afterwards; whether a document was caught (the last of `captura`).
    bool ImprimeEnPapel(const PapelPrueba& papel, const std::function<void(Modelo&)>& llena,
                        const std::function<void(Modelo&)>& imprime);

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

TEST_F(ImpresionesEnPapel, ValoresLargosDentroDelAreaImprimible)
{
    for (const Impreso& impreso : Impresos()) {
        SCOPED_TRACE(impreso.nombre);
        Entorno limpio;
        Modelo& modelo = *limpio.m;
        modelo.SignoMoneda = QStringLiteral("€");
        impreso.llena(modelo);
        ASSERT_TRUE(captura.ImprimeUnDocumento([&] { impreso.imprime(modelo); }));
        const QStringList fuera = FueraDelArea(captura.documentos.back());
        EXPECT_TRUE(fuera.isEmpty()) << fuera.join(QLatin1Char('\n')).toStdString();
    }
}

// What a document draws below the foot of its paper's printable area:
// a text by its line height, measured with the installed fonts.
QStringList BajoElPapel(const DocumentoImpreso& doc)
{
    const double alto = AreaImprimible(doc.ajustes).height();
    QStringList bajo;
    for (size_t n = 0; n < doc.paginas.size(); ++n)
        for (const auto& op : doc.paginas[n].operaciones) {
            const double fin = op.tipo == OperacionImpresa::Tipo::Texto
                                   ? op.y + MetricasSistema().AltoLinea(op.fuente)
                                   : qMax(op.y, op.y2);
            if (fin > alto + 0.01)
                bajo << QStringLiteral("página %1: «%2» de %3 a %4 mm")
                            .arg(n + 1)
                            .arg(op.texto)
                            .arg(op.y, 0, 'f', 1)
                            .arg(fin, 0, 'f', 1);
        }
    return bajo;
}

// On the shorter sheets the print dialog offers, the page breaks and the
// page numbers keep their distance from the foot of the paper, so no line
// and no number falls below it. A report of many records fills several
// pages.
TEST_F(ImpresionesEnPapel, EnHojasMasCortasNadaQuedaBajoElPapel)
{
    const PapelPrueba papeles[] = {kA5, {"Carta", 3, false}, {"Ejecutivo", 4, false}};
    for (const PapelPrueba& papel : papeles) {
        for (const Impreso& impreso : Impresos()) {
            SCOPED_TRACE(std::string(papel.nombre) + ": " + impreso.nombre);
            ASSERT_TRUE(ImprimeEnPapel(papel, LlenaConEuro(impreso), impreso.imprime));
            const QStringList bajo = BajoElPapel(captura.documentos.back());
            EXPECT_TRUE(bajo.isEmpty()) << bajo.join(QLatin1Char('\n')).toStdString();
        }
    }

    LlenaRiego(m);
    for (int k = 2; k <= 12; ++k) {
        m.Riegos.Crece();
        m.Riegos.Ultima() = m.Riegos[1];
    }
    m.EdicionRiego.Imprimiendo = -1;
    RespondeImpresion("CmdOk", [](QDialog* d) { EligePapel(d, kA5); });
    ImprimeInformeRiegos(nullptr, m);
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_GT(doc.paginas.size(), 2u);
    EXPECT_EQ(T(BajoElPapel(doc)), T({}));
}

// The holder's signature block that ends the holdings list is kept whole
// above the last page number of the sheet it is printed on: on A5 too it
// starts a new page rather than run below the paper, wherever the last
// holding ended.
TEST_F(ImpresionesEnPapel, FirmaDeLaRelacionDeExplotacionesEnA5)
{
    for (int n = 1; n <= 6; ++n) {
        for (int notas = 0; notas <= 400; notas += 25) {
            SCOPED_TRACE(testing::Message() << n << " explotaciones, notas de " << notas);
            const auto llena = [&](Modelo& modelo) {
                LlenaExplotacion(modelo);
                modelo.Explotaciones[1].ObservacionesExplotacion = kNotas.left(notas);
                for (int k = 2; k <= n; ++k) {
                    modelo.Explotaciones.Crece();
                    modelo.Explotaciones.Ultima() = modelo.Explotaciones[1];
                }
            };
            ASSERT_TRUE(ImprimeEnPapel(kA5, llena, [](Modelo& modelo) { ImprimeListaExplotaciones(nullptr, modelo); }));
            EXPECT_EQ(T(BajoElPapel(captura.documentos.back())), T({}));
        }
    }
}

// One plot of one enclosure with every field, to be printed alone.
void LlenaRecinto(Modelo& m)
{
    m.Parcelas.Redimensiona(1);
    Parcela& parcela = m.Parcelas[1];
    parcela.NombreParcela = QStringLiteral("Norte");
    parcela.NumRecintosParcela = 1;
    RecintoParcela& r = parcela.RecintosParcela[1];
    r.NumeroRecintoParcela = 12;
    r.ProvinciaRecintoParcela = 30;
    r.MunicipioRecintoParcela = 137;
    r.PoligonoRecintoParcela = 23;
    r.ParcelaRecintoParcela = 1234;
    r.SuperficieRecintoParcela = 2.5f;
    r.PendienteRecintoParcela = 8.5f;
    r.UsoRecintoParcela = QStringLiteral("TA");
    m.EdicionParcela.Imprimiendo = -1;
}

TEST_F(ImpresionesEnPapel, RecintoEnUnaLineaDentroDelPapel)
{
    LlenaRecinto(m);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { ImprimeInformeParcelas(nullptr, m); }));
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_EQ(T(FueraDelArea(doc)), T({}));
    // The whole enclosure stands on one line, in the narrow face and
    // unsqueezed.
    const OperacionImpresa* recinto = Busca(doc, QStringLiteral("Recinto: "));
    const OperacionImpresa* uso = Busca(doc, QStringLiteral("TA"));
    ASSERT_TRUE(recinto && uso);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Uso de suelo:  "))->y, recinto->y);
    EXPECT_EQ(uso->fuente.Familia, QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(uso->fuente.Ancho, 100);
    // The plot's own lines keep the face of the list.
    EXPECT_EQ(Busca(doc, QStringLiteral("Norte"))->fuente.Familia, QStringLiteral("Liberation Sans"));
}

TEST_F(ImpresionesEnPapel, CampoQueNoCabeSigueEnLaLineaSiguiente)
{
    LlenaDestinatario(m);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { ImprimeDestinatarios(nullptr, m, 2, QString(), -1); }));
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_EQ(T(FueraDelArea(doc)), T({}));
    // After a long address the town has no room on its line: it starts a
    // line of its own, under the address.
    const OperacionImpresa* direccion = Busca(doc, QStringLiteral("Dirección:  "));
    const OperacionImpresa* poblacion = Busca(doc, QStringLiteral("Población: "));
    const OperacionImpresa* provincia = Busca(doc, QStringLiteral("Provincia: "));
    ASSERT_TRUE(direccion && poblacion && provincia);
    EXPECT_DOUBLE_EQ(poblacion->x, direccion->x);
    EXPECT_GT(poblacion->y, direccion->y);
    EXPECT_GE(provincia->y, poblacion->y);
    for (const auto& pagina : doc.paginas)
        for (const auto& op : pagina.operaciones)
            EXPECT_EQ(op.fuente.Ancho, 100) << op.texto.toStdString();
}

TEST_F(ImpresionesEnPapel, CultivoConProteccionLargaSigueDebajo)
{
    LlenaCultivo(m);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { ImprimeListaCultivos(nullptr, m); }));
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_EQ(T(FueraDelArea(doc)), T({}));
    const OperacionImpresa* sistema = Busca(doc, QStringLiteral("Sistema: "));
    const OperacionImpresa* riego = Busca(doc, QStringLiteral("Sistema riego: "));
    ASSERT_TRUE(sistema && riego);
    // The irrigation system would end past the edge after a long
    // protection: it starts a line of its own, under the farming system.
    EXPECT_DOUBLE_EQ(riego->x, sistema->x);
    EXPECT_GT(riego->y, Busca(doc, QStringLiteral("Modalidad: "))->y);
    // Every value keeps its full width.
    for (const auto& pagina : doc.paginas)
        for (const auto& op : pagina.operaciones)
            EXPECT_EQ(op.fuente.Ancho, 100) << op.texto.toStdString();
}

// The page model's last resort, with the installed fonts: a text that would
// pass the right edge takes the narrow face of its family, then a squeeze
// that ends it at the edge; the cursor moves on by what was printed.
TEST(TextoEnElBorde, EstrechoYLuegoApretado)
{
    CapturaImpresion captura;
    SustituyeMetricasImpresion(nullptr);
    Impresora p;
    p.EscalaMilimetros();
    const double borde = p.ScaleWidth();
    const QString texto = QStringLiteral("Tierra arable de regadío");
    const double normal = p.TextWidth(texto);

    p.CurrentX = borde - normal;   // fits exactly
    p.Texto(texto);
    p.FinLinea();
    p.CurrentX = borde - normal * 0.9;   // fits in the narrow face
    p.Texto(texto);
    p.FinLinea();
    p.CurrentX = borde - normal * 0.5;   // fits only squeezed
    p.Texto(texto);
    const double cursor = p.CurrentX;
    p.FinLinea();
    p.CurrentX = borde + 1;   // no room at all
    p.Texto(texto);

    const auto ops = TextosDePagina(p.Documento().paginas[0]);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].fuente.Familia, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ops[0].fuente.Ancho, 100);
    EXPECT_EQ(ops[1].fuente.Familia, QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(ops[1].fuente.Ancho, 100);
    EXPECT_EQ(ops[2].fuente.Familia, QStringLiteral("Liberation Sans Narrow"));
    EXPECT_LT(ops[2].fuente.Ancho, 100);
    EXPECT_NEAR(cursor, borde, 0.01);
    EXPECT_EQ(ops[3].fuente.Familia, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ops[3].fuente.Ancho, 100);
    DocumentoImpreso tresPrimeras = p.Documento();
    tresPrimeras.paginas[0].operaciones.pop_back();
    EXPECT_EQ(T(FueraDelArea(tresPrimeras)), T({}));
}

// A text ended by a rule as by the right edge: whole when it fits before
// the rule, else in the narrow face, else squeezed to end there; a rule at
// or left of the cursor leaves only the edge.
TEST(TextoEnElBorde, HastaUnaRayaComoHastaElBorde)
{
    const QString texto = QStringLiteral("Tierra arable de regadío");
    const struct {
        const char* caso;
        double raya;   // from the start, in the text's widths
        const char* familia;
        bool apretado;
    } casos[] = {
        {"cabe", 1.01, "Liberation Sans", false},
        {"cabe en la estrecha", 0.9, "Liberation Sans Narrow", false},
        {"solo apretado", 0.5, "Liberation Sans Narrow", true},
        {"raya detrás del cursor", -0.1, "Liberation Sans", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CapturaImpresion captura;
        SustituyeMetricasImpresion(nullptr);
        Impresora p;
        p.EscalaMilimetros();
        p.CurrentX = 20;
        const double raya = 20 + c.raya * p.TextWidth(texto);
        p.TextoHasta(texto, raya);
        const auto ops = TextosDePagina(p.Documento().paginas[0]);
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].fuente.Familia, QString::fromUtf8(c.familia));
        EXPECT_EQ(ops[0].fuente.Ancho < 100, c.apretado);
        if (c.raya > 0) {
            EXPECT_LE(p.CurrentX, raya + 1e-6);
        }
    }
}

// With CeldasEnLinea a column left of the cursor keeps the line when the
// text drawn last stands on it left of the column: that text is fitted to
// end a blank short of the column, in the narrow face or squeezed. Without
// it, after a rule, or when that text starts right of the column, the next
// item goes a line lower as ever.
TEST(TextoEnElBorde, CeldaAjustadaASuColumna)
{
    const QString texto = QStringLiteral("Tierra arable de regadío");
    const struct {
        const char* caso;
        bool enLinea;
        double sitio;    // where the column stands, in the text's widths from its start
        bool raya;       // a rule drawn after the text
        bool detras;     // the text starts right of the column
        bool mismaLinea;
        const char* familia;
        bool apretado;
    } casos[] = {
        {"cabe en la estrecha", true, 0.9, false, false, true, "Liberation Sans Narrow", false},
        {"solo apretado", true, 0.5, false, false, true, "Liberation Sans Narrow", true},
        {"sin ajuste", false, 0.5, false, false, false, "Liberation Sans", false},
        {"tras una raya", true, 0.5, true, false, false, "Liberation Sans", false},
        {"columna detrás", true, 0.5, false, true, false, "Liberation Sans", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CapturaImpresion captura;
        SustituyeMetricasImpresion(nullptr);
        Impresora p;
        p.EscalaMilimetros();
        p.CeldasEnLinea = c.enLinea;
        const double columna = p.XColumna(40);
        const double inicio = c.detras ? columna + 1 : columna - c.sitio * p.TextWidth(texto);
        p.CurrentX = inicio;
        p.Texto(texto);
        if (c.raya)
            p.Linea(0, 0, 1, 0);
        p.Tab(40);
        p.Texto(QStringLiteral("Sur"));
        const auto ops = TextosDePagina(p.Documento().paginas[0]);
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[1].y == ops[0].y, c.mismaLinea);
        EXPECT_DOUBLE_EQ(ops[1].x, columna);
        EXPECT_EQ(ops[0].fuente.Familia, QString::fromUtf8(c.familia));
        EXPECT_EQ(ops[0].fuente.Ancho < 100, c.apretado);
        if (c.mismaLinea) {
            const double blanco = MetricasSistema().AnchoTexto(ops[0].fuente, QStringLiteral(" "));
            EXPECT_LE(inicio + MetricasSistema().AnchoTexto(ops[0].fuente, texto), columna - blanco + 0.01);
        }
    }
}

// On a real PDF the narrowed and squeezed texts are there, in full and
// within the sheet's text area.
TEST(TextoEnElBorde, EnUnPdfDeVerdad)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext no está instalado";
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("borde.pdf"));
    SustituyeAbreDocumento([](const QString&) { return true; });
    const AjustesImpresora antes = ImpresoraActual();
    ImpresoraActual() = AjustesImpresora{};
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = fichero;
    {
        Impresora p;
        p.EscalaMilimetros();
        p.CurrentX = p.ScaleWidth() - 30;
        p.Texto(QStringLiteral("Tierra arable de regadío"));
        p.FinLinea();
        p.CurrentX = p.ScaleWidth() - 20;
        p.Texto(QStringLiteral("Frutales de secano"));
        EXPECT_TRUE(p.EndDoc());
    }
    ImpresoraActual() = antes;
    SustituyeAbreDocumento(nullptr);
    QProcess proceso;
    // The crop box of the text area: A4 less 5 mm on every side, in points.
    proceso.start(pdftotext, {QStringLiteral("-x"), QStringLiteral("14"), QStringLiteral("-y"), QStringLiteral("14"),
                              QStringLiteral("-W"), QStringLiteral("567"), QStringLiteral("-H"), QStringLiteral("814"),
                              fichero, QStringLiteral("-")});
    ASSERT_TRUE(proceso.waitForFinished(20000));
    const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("Tierra arable de regadío"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Frutales de secano"))) << texto.toStdString();
}

// The texts of a document that start outside the printable area (left of
// it, or with less than a millimetre left before its right edge: a text
// that starts there is lost) or end below its foot, page numbers included:
// a printer prints nothing there.
QStringList TextosFueraDeLaPagina(const DocumentoImpreso& doc)
{
    const QSizeF area = AreaImprimible(doc.ajustes);
    QStringList fuera;
    for (size_t n = 0; n < doc.paginas.size(); ++n)
        for (const auto& op : doc.paginas[n].operaciones) {
            if (op.tipo != OperacionImpresa::Tipo::Texto || op.texto.trimmed().isEmpty())
                continue;
            const double fin = op.y + MetricasSistema().AltoLinea(op.fuente);
            if (op.x < -0.01 || op.x > area.width() - 1 || op.y < -0.01 || fin > area.height() + 0.01)
                fuera << QStringLiteral("página %1: «%2» en (%3, %4) mm")
                             .arg(n + 1)
                             .arg(op.texto.left(40))
                             .arg(op.x, 0, 'f', 1)
                             .arg(op.y, 0, 'f', 1);
        }
    return fuera;
}

bool ImpresionesEnPapel::ImprimeEnPapel(const PapelPrueba& papel, const std::function<void(Modelo&)>& llena,
                                        const std::function<void(Modelo&)>& imprime)
{
    Entorno limpio;
    llena(*limpio.m);
    const AjustesImpresora antes = ImpresoraActual();
    RespondeImpresion("CmdOk", [&](QDialog* d) { EligePapel(d, papel); });
    imprime(*limpio.m);
    ImpresoraActual() = antes;
    return !captura.documentos.empty();
}

// Every list and report laid out for an upright A4 sheet, on each sheet the
// print dialog may leave: on the narrower A5 and Executive its columns come
// closer, so that every field (a machine's reference, a plot's enclosure,
// a product's price, a heading) starts on the paper and every line ends
// above its foot; on A4, upright or turned, nothing moves.
TEST_F(ImpresionesEnPapel, CadaTextoEmpiezaDentroDeCadaPapel)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        for (const Impreso& impreso : Impresos()) {
            SCOPED_TRACE(std::string(papel.nombre) + ": " + impreso.nombre);
            ASSERT_TRUE(ImprimeEnPapel(papel, LlenaConEuro(impreso), impreso.imprime));
            const QStringList fuera = TextosFueraDeLaPagina(captura.documentos.back());
            EXPECT_TRUE(fuera.isEmpty()) << fuera.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The book listing of five fields is laid out for a turned A4 sheet: on a
// turned A5 or Executive its columns come closer in proportion, so that
// the last field starts on the paper; on a turned A4 they stand where the
// layout puts them. Its page numbers end above the foot of the paper.
TEST_F(ImpresionesEnPapel, LibroEnUnaParteEnHojaGirada)
{
    const QStringList& campos = kCincoCampos;
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        const auto imprime = [&](Modelo& modelo) { ImprimeLibroEnUnaParte(modelo, campos, QPageLayout::Landscape); };
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaLibro, imprime));
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        // The fifth field's heading, at column 179 of the turned layout in
        // the listing's 10 points (the heading itself may print narrower).
        const OperacionImpresa* destinatario = Busca(doc, QStringLiteral("Destinatario"));
        ASSERT_TRUE(destinatario);
        FuenteImpresa diez;
        diez.Familia = FamiliaImpresa(QString());
        diez.Puntos = 10;
        const double proporcion = qMin(1.0, AreaImprimible(doc.ajustes).width() / 287);
        EXPECT_NEAR(destinatario->x, 178 * MetricasSistema().AnchoMedio(diez) * proporcion, 0.001);
    }
}

// The harvest invoice on every sheet: the seller's block ends inside its
// frame, above the buyer's frame, and the buyer's fields start inside
// theirs, as on A4; on a smaller sheet the text shrinks with the frames.
TEST_F(ImpresionesEnPapel, FacturaDentroDeSusMarcosEnCadaPapel)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaFactura,
                                   [](Modelo& modelo) { ImprimeFacturaCosecha(modelo, nullptr, 1); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        const auto& ops = doc.paginas.at(0).operaciones;
        const auto en = [&](const QString& texto) {
            return std::find_if(ops.begin(), ops.end(), [&](const OperacionImpresa& op) {
                return op.tipo == OperacionImpresa::Tipo::Texto && op.texto == texto;
            });
        };
        const auto vendedor = en(QStringLiteral("Explotación: "));
        const auto cliente = en(QStringLiteral("CLIENTE"));
        const auto articulos = en(QStringLiteral("ARTÍCULOS"));
        ASSERT_TRUE(vendedor < cliente && cliente < articulos);
        // The frames' rules across the page: the seller's lowest above the
        // buyer's heading, then the buyer's from top to bottom.
        double fondoVendedor = 0;
        double techoComprador = 1e9;
        double fondoComprador = 0;
        for (const auto& op : ops) {
            if (op.tipo != OperacionImpresa::Tipo::Linea || op.y != op.y2)
                continue;
            if (op.y < cliente->y) {
                fondoVendedor = qMax(fondoVendedor, op.y);
            } else if (op.y < articulos->y) {
                techoComprador = qMin(techoComprador, op.y);
                fondoComprador = qMax(fondoComprador, op.y);
            }
        }
        const auto pie = [](const OperacionImpresa& op) { return op.y + MetricasSistema().AltoLinea(op.fuente); };
        for (auto op = vendedor; op != cliente; ++op) {
            if (op->tipo != OperacionImpresa::Tipo::Texto)
                continue;
            EXPECT_LE(pie(*op), fondoVendedor + 0.01) << op->texto.toStdString();
        }
        // The buyer's lines sit on the frame's rules, a little into the one
        // under them, as on A4: each starts between its top and bottom.
        for (auto op = cliente + 1; op != articulos; ++op) {
            if (op->tipo != OperacionImpresa::Tipo::Texto)
                continue;
            EXPECT_GE(op->y, techoComprador - 0.01) << op->texto.toStdString();
            EXPECT_LT(op->y, fondoComprador) << op->texto.toStdString();
        }
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
    }
}

// How far below the foot of its paper's printable area the lowest text of
// a document ends (negative when all of it stands above).
double BajoElPie(const DocumentoImpreso& doc)
{
    const double alto = AreaImprimible(doc.ajustes).height();
    double bajo = -alto;
    for (const auto& pagina : doc.paginas)
        for (const auto& op : pagina.operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Texto && !op.texto.trimmed().isEmpty())
                bajo = qMax(bajo, op.y + MetricasSistema().AltoLinea(op.fuente) - alto);
    return bajo;
}

// A notebook of many pages: every front page and register, the registers
// long enough to break their pages.
void LlenaCuaderno(Modelo& m)
{
    for (const auto& llena : {LlenaExplotacion, LlenaFinca, LlenaAsesor, LlenaMaquina, LlenaParcela, LlenaRiego,
                              LlenaTratamiento, LlenaLabor, LlenaAnalisis, LlenaAbonado, LlenaCosecha, LlenaRevision})
        llena(m);
    for (int k = 2; k <= 45; ++k) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima() = m.Tratamientos[1];
        m.Riegos.Crece();
        m.Riegos.Ultima() = m.Riegos[1];
        m.Labores.Crece();
        m.Labores.Ultima() = m.Labores[1];
    }
}

// The statutory notebook breaks its pages, numbers them and places its
// signature line at the heights of an A4 sheet; on a shorter one (A5,
// Executive, A4 turned) they are raised by what it lacks. On every sheet
// the print dialog offers, every page number ends within the printable
// area, where a printer prints it. The last page's number, laid out at
// 285 mm, ends some 3 mm below that area in 12 points: it is raised just
// enough to end at its foot, and stays where it is on a sheet tall enough.
TEST_F(ImpresionesEnPapel, CuadernoDeCampoNoBajaDelPieEnNingunPapel)
{
    for (const PapelPrueba& papel : kPapelesDelDialogo) {
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaCuaderno,
                                   [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_GT(doc.paginas.size(), 8u);
        const double alto = AreaImprimible(doc.ajustes).height();
        OperacionImpresa numero;
        for (size_t n = 0; n < doc.paginas.size(); ++n) {
            const std::vector<OperacionImpresa> textos = TextosDePagina(doc.paginas[n]);
            ASSERT_FALSE(textos.empty());
            numero = textos.back();
            ASSERT_EQ(numero.texto, QStringLiteral(" %1 ").arg(n + 1));
            EXPECT_LE(numero.y + MetricasSistema().AltoLinea(numero.fuente), alto + 0.01) << "página " << n + 1;
        }
        const double linea = MetricasSistema().AltoLinea(numero.fuente);
        if (285 + linea <= alto)
            EXPECT_DOUBLE_EQ(numero.y, 285);
        else
            EXPECT_NEAR(numero.y + linea, alto, 1e-9);
        EXPECT_LE(BajoElPie(doc), 0.01);
    }
}

// A plot's enclosure on every sheet: each field either follows the one
// before it on its line or starts a line of its own under the first field;
// on narrow paper none drops a line further right than the one before it.
TEST_F(ImpresionesEnPapel, RecintoSinEscaleraEnCadaPapel)
{
    const QStringList etiquetas = {QStringLiteral("Recinto: "),   QStringLiteral("Código prov.: "),
                                   QStringLiteral("Código muni.: "), QStringLiteral("Polígono: "),
                                   QStringLiteral("Sector: "),    QStringLiteral("Superficie SigPac: "),
                                   QStringLiteral("Pendiente: "), QStringLiteral("Uso de suelo:  ")};
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaRecinto,
                                   [](Modelo& modelo) { ImprimeInformeParcelas(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        std::vector<const OperacionImpresa*> campos;
        for (const QString& etiqueta : etiquetas) {
            campos.push_back(Busca(doc, etiqueta));
            ASSERT_TRUE(campos.back()) << etiqueta.toStdString();
        }
        for (size_t i = 1; i < campos.size(); ++i) {
            SCOPED_TRACE(campos[i]->texto.toStdString());
            if (campos[i]->y == campos[i - 1]->y)
                EXPECT_GT(campos[i]->x, campos[i - 1]->x);
            else
                EXPECT_DOUBLE_EQ(campos[i]->x, campos[0]->x);
        }
        EXPECT_TRUE(TextosFueraDeLaPagina(doc).isEmpty());
    }
}


// The statutory notebook with long values in every table of its front
// pages, its registers (the seed and transport ones too) and its annex.
void LlenaCuadernoLargo(Modelo& m)
{
    for (auto llena : {LlenaExplotacion, LlenaAsesor, LlenaMaquina, LlenaParcela, LlenaFinca, LlenaCultivo,
                       LlenaTratamiento, LlenaRiego, LlenaLabor, LlenaAnalisis, LlenaAbonado, LlenaCosecha,
                       LlenaRevision})
        llena(m);
    m.ExplotacionActual = 1;
    Parcela& parcela = m.Parcelas[1];
    parcela.NumCaptacionesParcela = 1;
    parcela.CaptacionesParcela[1].NombreCaptacionParcela = kNombre;
    parcela.CaptacionesParcela[1].CoordYCaptacionParcela = 4123456;
    parcela.Zona2Parcela = -1;
    CultivoCampaña& plan = UnaFila(m.CultivosCampaña);
    plan.NombreCultivoCampaña = kNombre;
    plan.FechaCultivoCampaña = kFecha;
    plan.SuperficieCultivoCampaña = kCifra;
    plan.NumParcelasCultivoCampaña = 1;
    plan.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = kNombre;
    m.Tratamientos[1].SemillaTratamiento = -1;
    m.Tratamientos.Crece();
    m.Tratamientos.Ultima() = m.Tratamientos[1];
    m.Tratamientos.Ultima().SemillaTratamiento = 0;
    m.Tratamientos.Ultima().VehiculosTratamiento = -1;
    UnaFila(m.Residuos).TipoResiduo = kNombre;
    m.CuadernoConCondicionalidad = -1;
}

// Where the ink of a text ends (its trailing blanks leave none).
double FinDeTinta(const OperacionImpresa& op)
{
    QString tinta = op.texto;
    while (tinta.endsWith(QLatin1Char(' ')))
        tinta.chop(1);
    return op.x + MetricasSistema().AnchoTexto(op.fuente, tinta);
}

// Whether ops[i] frames a table row: a staff or equipment row's 5-mm box,
// or the top rule of a ruled table's row grid, whose right-hand side runs
// 5 mm down from its end.
bool MarcoDeFila(const std::vector<OperacionImpresa>& ops, size_t i)
{
    const OperacionImpresa& op = ops[i];
    if (op.tipo == OperacionImpresa::Tipo::Caja)
        return qAbs(op.y2 - op.y - 5) < 0.01;
    if (op.tipo != OperacionImpresa::Tipo::Linea || op.y != op.y2 || i + 1 == ops.size())
        return false;
    const OperacionImpresa& lado = ops[i + 1];
    return lado.tipo == OperacionImpresa::Tipo::Linea && lado.x == op.x2 && lado.x2 == op.x2 && lado.y == op.y &&
           qAbs(lado.y2 - op.y - 5) < 0.01;
}

using TramoTextos = std::vector<const OperacionImpresa*>;

// A run of texts cut where a text stands left of the one before it (or at
// its column): each piece is what was printed left to right, as a row is.
std::vector<TramoTextos> DeIzquierdaADerecha(const TramoTextos& tramo)
{
    std::vector<TramoTextos> piezas;
    for (const OperacionImpresa* op : tramo) {
        if (piezas.empty() || op->x <= piezas.back().back()->x)
            piezas.emplace_back();
        piezas.back().push_back(op);
    }
    return piezas;
}

// The items of one table row printed left to right share its line (a
// drop of a whole line is a row broken in steps) and none runs into the next.
void CompruebaFilaTabla(const TramoTextos& fila, size_t pagina, QStringList& partidas)
{
    for (size_t k = 1; k < fila.size(); ++k) {
        const OperacionImpresa& a = *fila[k - 1];
        const OperacionImpresa& b = *fila[k];
        if (qAbs(b.y - a.y) > 1 || FinDeTinta(a) > b.x + 0.01)
            partidas << QStringLiteral("página %1: «%2» de %3 a %4 mm en %5, «%6» desde %7 mm en %8")
                            .arg(pagina + 1)
                            .arg(a.texto.trimmed().left(30))
                            .arg(a.x, 0, 'f', 1)
                            .arg(FinDeTinta(a), 0, 'f', 1)
                            .arg(a.y, 0, 'f', 1)
                            .arg(b.texto.trimmed().left(30))
                            .arg(b.x, 0, 'f', 1)
                            .arg(b.y, 0, 'f', 1);
    }
}

// The rows of the tables of a document that do not keep to their line:
// the texts printed right before a row's frame (the row, and on a table's
// first row its header), each piece printed left to right. Every table
// draws a row's frame after the row's texts.
QStringList FilasPartidas(const DocumentoImpreso& doc)
{
    QStringList partidas;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const auto& ops = doc.paginas[n].operaciones;
        TramoTextos tramo;
        for (size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].tipo == OperacionImpresa::Tipo::Texto) {
                if (!ops[i].texto.trimmed().isEmpty())
                    tramo.push_back(&ops[i]);
                continue;
            }
            if (!tramo.empty() && MarcoDeFila(ops, i)) {
                const std::vector<TramoTextos> piezas = DeIzquierdaADerecha(tramo);
                CompruebaFilaTabla(piezas.back(), n, partidas);
                if (piezas.size() > 1)
                    CompruebaFilaTabla(piezas[piezas.size() - 2], n, partidas);
            }
            tramo.clear();
        }
    }
    return partidas;
}

// The registers' grids that the layout ends 1 to 3 mm past the printable
// width (at 201 to 203 mm of 200 on A4) end at its edge on every sheet,
// their rules and closing rules drawn up to it, not into the margin where
// they are lost.
TEST_F(ImpresionesEnPapel, RayasDelCuadernoHastaElBordeDelArea)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaCuadernoLargo,
                                   [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        const double ancho = AreaImprimible(doc.ajustes).width();
        QStringList rayas;
        double derecha = 0;
        for (size_t n = 0; n < doc.paginas.size(); ++n)
            for (const OperacionImpresa& op : doc.paginas[n].operaciones) {
                if (op.tipo == OperacionImpresa::Tipo::Texto)
                    continue;
                derecha = qMax(derecha, qMax(op.x, op.x2));
                if (qMax(op.x, op.x2) > ancho + 1e-9)
                    rayas << QStringLiteral("página %1: de %2 a %3 mm").arg(n + 1).arg(op.x).arg(op.x2);
            }
        EXPECT_EQ(T(rayas), T({}));
        // The widest grids reach the edge; on a turned sheet, wide enough,
        // their place.
        EXPECT_NEAR(derecha, qMin(ancho, 203.0), 1e-9);
    }
}

// The statutory notebook on the narrower sheets the print dialog offers:
// its columns, ruled tables and frames come closer in proportion to the
// printable width while its texts keep their size. Every text starts on the
// paper and every row of a table keeps to its line, a cell that would run
// into the next one fitted to its own.
TEST_F(ImpresionesEnPapel, CuadernoEnHojasEstrechas)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        if (papel.indice == 1)
            continue;   // on A4 the columns stay where they are
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaCuadernoLargo,
                                   [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_GT(doc.paginas.size(), 10u);
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        EXPECT_EQ(T(FilasPartidas(doc)), T({}));
    }
}


// A treatment order as an adviser fills one in: every box of the form with
// its value, two products, a justification and notes of a few lines.
void LlenaOrdenTratamiento(Modelo& m)
{
    LlenaExplotacion(m);
    LlenaAsesor(m);
    m.ExplotacionActual = 1;
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2026/2027");
    m.CampañaActual = 1;
    Fitosanitario& f = UnaFila(m.Fitosanitarios);
    f.NombreComercialFitosanitario = QStringLiteral("Oxicloruro Cobre 50");
    f.RegistroFitosanitario = QStringLiteral("ES-00123456");
    f.FormuladoFitosanitario = QStringLiteral("Óxido cuproso 75% [WG]");
    Orden& o = UnaFila(m.Ordenes);
    o.FechaOrden = kFecha;
    o.FincaOrden = QStringLiteral("Finca Norte de la Loma");
    o.PlagaOrden = QStringLiteral("Repilo del olivo");
    o.CultivoOrden = QStringLiteral("Olivo");
    o.VariedadOrden = QStringLiteral("Picual");
    o.FenologiaOrden = QStringLiteral("Floración");
    o.JustificacionOrden = Largo(150, QStringLiteral("Se ha superado el umbral de daños en las hojas del olivar. "));
    o.Producto1Orden = f.NombreComercialFitosanitario;
    o.Cantidad1Orden = 25;
    o.Unidad1Orden = QStringLiteral("Kg.");
    o.Dosis1Orden = 2.5f;
    o.UnidadDosis1Orden = QStringLiteral("%");
    o.PlazoSeguridad1Orden = 14;
    o.Producto5Orden = QStringLiteral("Azufre mojable");
    o.PlazoSeguridad5Orden = 7;
    o.MaquinariaOrden = QStringLiteral("Atomizador de 2000 litros");
    o.ClimaOrden = QStringLiteral("Soleado y en calma");
    Pon(o, kPersona, {&Orden::AplicadorOrden, &Orden::TecnicoOrden, &Orden::RecibidorOrden});
    o.ObservacionesOrden = Largo(150, QStringLiteral("Aplicación realizada con viento en calma y la tierra húmeda "));
    o.AlternativasOrden = Largo(150, QStringLiteral("Poda de aclareo y retirada de las hojas caídas "));
    m.EdicionOrden.Seleccion = 1;
}

// The texts of a framed form that cross a rule of its frames: a text whose
// ink passes a vertical rule at the height of its middle, or a horizontal
// rule through the middle of its line, has run into the next frame.
QStringList TextosQueCruzanMarcos(const DocumentoImpreso& doc)
{
    QStringList cruces;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const auto& ops = doc.paginas[n].operaciones;
        for (const OperacionImpresa& texto : ops) {
            if (texto.tipo != OperacionImpresa::Tipo::Texto || texto.texto.trimmed().isEmpty())
                continue;
            const double fin = FinDeTinta(texto);
            const double alto = MetricasSistema().AltoLinea(texto.fuente);
            const double medio = texto.y + alto / 2;
            for (const OperacionImpresa& raya : ops) {
                if (raya.tipo != OperacionImpresa::Tipo::Linea)
                    continue;
                const bool vertical = raya.x == raya.x2 && raya.x > texto.x + 0.3 && raya.x < fin - 0.3 &&
                                      medio > qMin(raya.y, raya.y2) && medio < qMax(raya.y, raya.y2);
                const bool horizontal = raya.y == raya.y2 && qAbs(raya.y - medio) < alto / 4 &&
                                        qMax(raya.x, raya.x2) > texto.x && qMin(raya.x, raya.x2) < fin;
                if (vertical || horizontal)
                    cruces << QStringLiteral("página %1: «%2» de %3 a %4 mm en %5 cruza la raya de (%6, %7) a (%8, %9)")
                                  .arg(n + 1)
                                  .arg(texto.texto.trimmed().left(30))
                                  .arg(texto.x, 0, 'f', 1)
                                  .arg(fin, 0, 'f', 1)
                                  .arg(texto.y, 0, 'f', 1)
                                  .arg(raya.x, 0, 'f', 1)
                                  .arg(raya.y, 0, 'f', 1)
                                  .arg(raya.x2, 0, 'f', 1)
                                  .arg(raya.y2, 0, 'f', 1);
            }
        }
    }
    return cruces;
}

// The texts whose ink ends past the printable width.
QStringList TextosMasAllaDelAncho(const DocumentoImpreso& doc)
{
    const double ancho = AreaImprimible(doc.ajustes).width();
    QStringList fuera;
    for (size_t n = 0; n < doc.paginas.size(); ++n)
        for (const OperacionImpresa& op : doc.paginas[n].operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Texto && FinDeTinta(op) > ancho + 0.01)
                fuera << QStringLiteral("página %1: «%2» hasta %3 mm").arg(n + 1).arg(op.texto.left(30)).arg(FinDeTinta(op));
    return fuera;
}

// The margin a form keeps between its texts and its rules on the sheet of
// `doc`: on a sheet smaller than an upright A4 the whole form shrinks, its
// margins with it.
double MargenDeFormulario(const DocumentoImpreso& doc)
{
    const QSizeF area = AreaImprimible(doc.ajustes);
    return kMargenRayaPrueba * qMin(1.0, qMin(area.width() / kAnchoAreaVertical, area.height() / kAltoAreaVertical));
}

// The treatment order on every sheet: each text stays inside its frame and
// on the paper. On a sheet smaller than an upright A4 the whole form, its
// text with its frames, shrinks in one proportion; on A4 nothing moves.
TEST_F(ImpresionesEnPapel, OrdenDeTratamientoDentroDeSusMarcosEnCadaPapel)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaOrdenTratamiento,
                                   [](Modelo& modelo) { ImprimeOrdenTratamiento(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        ASSERT_EQ(doc.paginas.size(), 1u);
        EXPECT_EQ(T(TextosQueCruzanMarcos(doc)), T({}));
        EXPECT_EQ(T(TextosSobreRayas(doc, MargenDeFormulario(doc))), T({}));
        EXPECT_EQ(T(TextosMasAllaDelAncho(doc)), T({}));
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
    }
}

// The texts of a page that run into one another: two texts whose lines
// share more than a quarter of their height and whose ink overlaps across.
QStringList TextosQueSeTocan(const DocumentoImpreso& doc)
{
    QStringList toques;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const std::vector<OperacionImpresa> textos = TextosDePagina(doc.paginas[n]);
        for (size_t i = 0; i < textos.size(); ++i)
            for (size_t j = i + 1; j < textos.size(); ++j) {
                const OperacionImpresa& a = textos[i];
                const OperacionImpresa& b = textos[j];
                const double altoA = MetricasSistema().AltoLinea(a.fuente);
                const double altoB = MetricasSistema().AltoLinea(b.fuente);
                const double comun = qMin(a.y + altoA, b.y + altoB) - qMax(a.y, b.y);
                const double cruce = qMin(FinDeTinta(a), FinDeTinta(b)) - qMax(a.x, b.x);
                if (a.texto.trimmed().isEmpty() || b.texto.trimmed().isEmpty() || comun < qMin(altoA, altoB) / 4
                    || cruce < 0.1)
                    continue;
                toques << QStringLiteral("página %1: «%2» en (%3, %4) y «%5» en (%6, %7)")
                              .arg(n + 1)
                              .arg(a.texto.trimmed().left(30))
                              .arg(a.x, 0, 'f', 1)
                              .arg(a.y, 0, 'f', 1)
                              .arg(b.texto.trimmed().left(30))
                              .arg(b.x, 0, 'f', 1)
                              .arg(b.y, 0, 'f', 1);
            }
    }
    return toques;
}

// The notebook with a long value in every field it prints: the long
// notebook above, and what it leaves out (the holding's low use and risk,
// the campaign, the staff's ways of pest management, every zone and figure
// of a catchment point, a farm's members as plots, six products to a
// treatment with their registration, formulation, batch and invoice, the
// alternatives, the seed, post-harvest, premises and transport entries,
// harvest batches and every table of the cross-compliance annex).
void LlenaCuadernoCompleto(Modelo& m)
{
    LlenaCuadernoLargo(m);
    Explotacion& e = m.Explotaciones[1];
    e.BajaUtilizacionExplotacion = -1;
    e.RiesgoExplotacion = kNotas;
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = kNombre;
    m.Campañas.Fila(1, 1).FechaInicioCampaña = kFecha;
    m.CampañaActual = 1;
    m.CuadernoConTituloDecreto = -1;

    Asesor& a = m.Asesores[1];
    a.TipoTratadorAsesor = 0;
    Pon(a, qint16(-1), {&Asesor::EcologicaAsesor, &Asesor::IntegradaAsesor, &Asesor::CertificacionAsesor,
                        &Asesor::AtriaAsesor});
    a.NombreAsociacionAsesor = kPersona;

    Parcela& q = m.Parcelas[1];
    Pon(q, qint16(-1), {&Parcela::Zona1Parcela, &Parcela::Zona3Parcela, &Parcela::Zona4Parcela});
    CaptacionParcela& c = q.CaptacionesParcela[1];
    c.IncluidaCaptacionParcela = -1;
    Pon(c, kCifra * 100,
        {&CaptacionParcela::DistanciaCaptacionParcela, &CaptacionParcela::SuperficieCaptacionParcela,
         &CaptacionParcela::ProfundidadCaptacionParcela, &CaptacionParcela::CoordXCaptacionParcela});
    Finca& f = m.Fincas[1];
    for (int k = 1; k <= 2; ++k)
        f.ParcelasFinca[size_t(k)].ReferenciaParcelaFinca = kNombre;
    CultivoCampaña& plan = m.CultivosCampaña[1];
    plan.DuracionCultivoCampaña = 32767;
    plan.CertificacionCultivoCampaña = kNombre;

    for (Tratamiento& t : m.Tratamientos) {
        for (int s = 1; s <= kLineasTratamiento; ++s) {
            const ColumnasLineaTratamiento& l = LineaTratamiento(s);
            t.*l.Producto = kNombre;
            t.*l.Cantidad = kCifra;
            t.*l.Unidad = QStringLiteral("Litros.");
            t.*l.Dosis = kCifra;
            t.*l.UnidadDosis = QStringLiteral("cc./Hl.");
            t.*l.PlazoSeguridad = 32767;
        }
        Pon(t, TextoFila(kNombre),
            {&Tratamiento::Fauna1Tratamiento, &Tratamiento::Fauna2Tratamiento, &Tratamiento::AlternativasTratamiento,
             &Tratamiento::JustificacionTratamiento, &Tratamiento::ClimaTratamiento});
        Pon(t, qint16(32767), {&Tratamiento::Trampas1Tratamiento, &Tratamiento::Trampas2Tratamiento});
    }
    // An ordinary treatment, for the register's parts (1) to (4), and one
    // for the post-harvest and premises registers.
    for (const qint16 marca : {0, -1}) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima() = m.Tratamientos[1];
        Pon(m.Tratamientos.Ultima(), marca,
            {&Tratamiento::PostcosechaTratamiento, &Tratamiento::LocalesTratamiento,
             &Tratamiento::SemillaTratamiento, &Tratamiento::VehiculosTratamiento});
    }
    Fitosanitario& producto = UnaFila(m.Fitosanitarios);
    producto.NombreComercialFitosanitario = kNombre;
    producto.RegistroFitosanitario = kCodigo;
    producto.FormuladoFitosanitario = kNombre;
    Apunte& compra = UnaFila(m.Apuntes);
    compra.SubcategoriaApunte = kNombre;
    compra.LoteApunte = kCodigo;
    compra.AlbaranApunte = kCodigo;
    Cosecha& venta = m.Cosechas[1];
    venta.LoteCosecha = kCodigo;
    venta.AlbaranCosecha = kCodigo;
    venta.CultivoCosecha = kNombre;

    Plantacion& pl = UnaFila(m.Plantaciones);
    pl.FechaPlantacion = kFecha;
    Pon(pl, kNombre,
        {&Plantacion::FincaPlantacion, &Plantacion::CultivoPlantacion, &Plantacion::ViveroPlantacion,
         &Plantacion::ProductoSemillaPlantacion});
    Pon(pl, kCodigo, {&Plantacion::LotePlantacion, &Plantacion::AlbaranPlantacion});
    Pon(pl, kCifra, {&Plantacion::PlantonesPlantacion, &Plantacion::SemillaPlantacion});
    Pon(pl, qint16(-1), {&Plantacion::OmgSiPlantacion, &Plantacion::OmgNoPlantacion, &Plantacion::TratadaSiPlantacion,
                         &Plantacion::TratadaNoPlantacion});
    pl.MarcoPlantacion = QStringLiteral("6,5 x 4,5 metros");
    pl.ObservacionesPlantacion = kNotas;
    Rastrojo& ra = UnaFila(m.Rastrojos);
    ra.FechaRastrojo = kFecha;
    Pon(ra, kNombre, {&Rastrojo::FincaRastrojo, &Rastrojo::CultivoRastrojo, &Rastrojo::TratamientoRastrojo});
    ra.ObservacionesRastrojo = kNotas;
    Estructural& es = UnaFila(m.Estructurales);
    es.FechaEstructural = kFecha;
    Pon(es, kNombre,
        {&Estructural::FincaEstructural, &Estructural::CultivoEstructural, &Estructural::NombreEstructural,
         &Estructural::MetodoEstructural});
    es.ObservacionesEstructural = kNotas;
    Mantenimiento& ma = UnaFila(m.Mantenimientos);
    ma.FechaMantenimiento = kFecha;
    Pon(ma, kNombre, {&Mantenimiento::InstalacionMantenimiento, &Mantenimiento::TipoMantenimiento});
    ma.ObservacionesMantenimiento = kNotas;
    Desinfeccion& de = UnaFila(m.Desinfecciones);
    de.FechaDesinfeccion = kFecha;
    Pon(de, kNombre,
        {&Desinfeccion::NombreDesinfeccion, &Desinfeccion::TipoDesinfeccion, &Desinfeccion::ProductosDesinfeccion});
    de.ObservacionesDesinfeccion = kNotas;
    Residuo& re = m.Residuos[1];
    re.FechaResiduo = kFecha;
    re.EmpresaResiduo = kPersona;
    re.ObservacionesResiduo = kNotas;
    Actuacion& ac = UnaFila(m.Actuaciones);
    ac.FechaActuacion = kFecha;
    Pon(ac, kNombre, {&Actuacion::FincaActuacion, &Actuacion::CultivoActuacion, &Actuacion::TipoActuacion});
}

// The statutory notebook with a long value in every field, on every sheet
// the print dialog offers and measured with the installed fonts: every text
// of its pages (the cover, the holding's form, the people and equipment,
// the plots, farms and crops, every register and the annex) lies within its
// cell, clear of the rules and of the texts beside it, and on the paper. A
// long value is narrowed to its cell; a long text is wrapped; the signature
// box goes below the holding's observations however long they are.
TEST_F(ImpresionesEnPapel, CuadernoConValoresLargosDentroDeSusCeldas)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        ASSERT_TRUE(ImprimeEnPapel(papel, LlenaCuadernoCompleto,
                                   [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_GT(doc.paginas.size(), 20u);
        EXPECT_EQ(T(TextosQueCruzanMarcos(doc)), T({}));
        EXPECT_EQ(T(TextosSobreRayas(doc)), T({}));
        EXPECT_EQ(T(TextosQueSeTocan(doc)), T({}));
        EXPECT_EQ(T(TextosMasAllaDelAncho(doc)), T({}));
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
    }
}

// Texts of a page, each with the box of its line and the end of its ink.
struct TextoEnLinea {
    const OperacionImpresa* op;
    double arriba;
    double abajo;
    double fin;
};

std::vector<TextoEnLinea> TextosConTinta(const PaginaImpresa& pagina)
{
    std::vector<TextoEnLinea> textos;
    for (const OperacionImpresa& op : pagina.operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Texto && !op.texto.trimmed().isEmpty())
            textos.push_back({&op, op.y, op.y + MetricasSistema().AltoLinea(op.fuente), FinDeTinta(op)});
    return textos;
}

QString Situa(size_t pagina, const TextoEnLinea& t)
{
    return QStringLiteral("página %1: «%2» en (%3, %4)")
        .arg(pagina + 1)
        .arg(t.op->texto.trimmed().left(30))
        .arg(t.op->x, 0, 'f', 1)
        .arg(t.op->y, 0, 'f', 1);
}

// The labels (small, italic) that stand on the line of a value (upright)
// printed before them, less than three blanks of the value's face after its
// ink, so that the two read as one: "1.25 HaPendiente:", "La Vega Baja
// Superficie cultivada:".
QStringList EtiquetasPegadas(const DocumentoImpreso& doc)
{
    QStringList pegadas;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const std::vector<TextoEnLinea> textos = TextosConTinta(doc.paginas[n]);
        for (const TextoEnLinea& valor : textos)
            for (const TextoEnLinea& etiqueta : textos) {
                if (valor.op->fuente.Cursiva || !etiqueta.op->fuente.Cursiva || etiqueta.op->x <= valor.op->x)
                    continue;
                const double comun = qMin(valor.abajo, etiqueta.abajo) - qMax(valor.arriba, etiqueta.arriba);
                if (comun < (etiqueta.abajo - etiqueta.arriba) / 2)
                    continue;
                const double aparte = 3 * MetricasSistema().AnchoTexto(valor.op->fuente, QStringLiteral(" "));
                if (etiqueta.op->x - valor.fin < aparte - 0.01)
                    pegadas << Situa(n, valor) + QStringLiteral(" y ") + Situa(n, etiqueta)
                                   + QStringLiteral(" a %1 mm").arg(etiqueta.op->x - valor.fin, 0, 'f', 2);
            }
    }
    return pegadas;
}

// The texts of different lines that stand over one another: their ink
// shares some width and the box of one's line runs into the other's.
QStringList LineasQueSePisan(const DocumentoImpreso& doc)
{
    QStringList pisadas;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const std::vector<TextoEnLinea> textos = TextosConTinta(doc.paginas[n]);
        for (size_t i = 0; i < textos.size(); ++i)
            for (size_t j = i + 1; j < textos.size(); ++j) {
                const TextoEnLinea& a = textos[i];
                const TextoEnLinea& b = textos[j];
                if (qMin(a.fin, b.fin) - qMax(a.op->x, b.op->x) <= 0 || qAbs(a.arriba - b.arriba) < 0.5)
                    continue;
                const double pisa = qMin(a.abajo, b.abajo) - qMax(a.arriba, b.arriba);
                if (pisa > 0.05)
                    pisadas << Situa(n, a) + QStringLiteral(" y ") + Situa(n, b)
                                   + QStringLiteral(" se pisan %1 mm").arg(pisa, 0, 'f', 2);
            }
    }
    return pisadas;
}

// One plot as a small holding has it: a name of three words, an area, and an
// enclosure whose area in hectares comes before its slope.
void LlenaVegaBaja(Modelo& m)
{
    Parcela& p = UnaFila(m.Parcelas);
    p.NombreParcela = QStringLiteral("La Vega Baja");
    p.SuperficieUtilParcela = 2.5f;
    p.TerminoParcela = QStringLiteral("Lorca");
    p.NumRecintosParcela = 1;
    RecintoParcela& r = p.RecintosParcela[1];
    r.NumeroRecintoParcela = 3;
    r.ProvinciaRecintoParcela = 30;
    r.MunicipioRecintoParcela = 24;
    r.PoligonoRecintoParcela = 12;
    r.ParcelaRecintoParcela = 101;
    r.SuperficieRecintoParcela = 1.25f;
    r.PendienteRecintoParcela = 8;
    r.UsoRecintoParcela = QStringLiteral("TA");
}

// One treatment as a small holding has it: the machine, the spray volume
// and the cost on one line after the crop and the pest.
void LlenaTratamientoCorto(Modelo& m)
{
    Tratamiento& t = UnaFila(m.Tratamientos);
    t.FechaTratamiento = kFecha;
    t.FincaTratamiento = TextoFila(QStringLiteral("La Vega Baja"));
    t.Producto1Tratamiento = TextoFila(QStringLiteral("Cobre Nordox 75 WG"));
    t.Cantidad1Tratamiento = 2;
    t.Unidad1Tratamiento = TextoFila(QStringLiteral("Kg."));
    t.CultivoTratamiento = TextoFila(QStringLiteral("Olivo"));
    t.PlagaTratamiento = TextoFila(QStringLiteral("Repilo"));
    t.MaquinariaTratamiento = TextoFila(QStringLiteral("Atomizador arrastrado 2000 l"));
    t.VolumenCaldoTratamiento = 1000;
    t.CosteTratamiento = 87.5f;
}

// On the laid-out page, measured with the installed fonts: each label stands
// apart from the value before it on its line, and no line runs into the one
// above it, in the reports of the notebook and the plots, with the values a
// small holding has and with long ones, on every sheet.
TEST_F(ImpresionesEnPapel, EtiquetasApartadasYLineasSinPisarse)
{
    std::vector<Impreso> impresos = {
        {"parcelas de una explotación pequeña", LlenaVegaBaja, Informe(ImprimeInformeParcelas, &Modelo::EdicionParcela)},
        {"tratamiento de una explotación pequeña", LlenaTratamientoCorto,
         Informe(ImprimeInformeTratamientos, &Modelo::EdicionTratamiento)},
    };
    for (const Impreso& i : Impresos())
        // The harvest invoice is a form of ruled cells, measured by its
        // own tests.
        if (std::string(i.nombre) != "factura")
            impresos.push_back(i);
    for (const PapelPrueba& papel : kPapelesPrueba)
        for (const Impreso& impreso : impresos) {
            SCOPED_TRACE(std::string(papel.nombre) + ": " + impreso.nombre);
            ASSERT_TRUE(ImprimeEnPapel(papel, LlenaConEuro(impreso), impreso.imprime));
            const DocumentoImpreso& doc = captura.documentos.back();
            EXPECT_EQ(T(EtiquetasPegadas(doc)), T({}));
            EXPECT_EQ(T(LineasQueSePisan(doc)), T({}));
        }
}

// The values the long notebook is filled with, as they were typed.
const QStringList& ValoresTecleados()
{
    static const QStringList valores = {kNombre,    kNotas,   kCodigo,  kTelefono,
                                        kCorreo,    kWeb,     kDireccion, kPersona,
                                        QStringLiteral("Santa Cruz de Tenerife"),
                                        QStringLiteral("Tierra arable de regadío")};
    return valores;
}

// The texts of a document that show the start of a typed value in other
// letters than it was typed with, and the notes of a value cut in a cell
// ("Nota: cut...  = whole", "cut = whole") whose cut part is not what a
// cell of the document shows of that value.
QStringList LetrasCambiadas(const DocumentoImpreso& doc)
{
    QSet<QString> textos;
    for (const PaginaImpresa& pagina : doc.paginas)
        for (const QString& t : pagina.Textos())
            textos.insert(t.trimmed());
    QStringList cambiadas;
    for (const QString& texto : textos) {
        for (const QString& valor : ValoresTecleados()) {
            if (texto.size() >= 3 && valor.startsWith(texto, Qt::CaseInsensitive) && !valor.startsWith(texto))
                cambiadas << QStringLiteral("«%1» de «%2»").arg(texto, valor);
            const QString tras = QStringLiteral(" = ") + valor;
            if (!texto.endsWith(tras) || texto == tras.trimmed())
                continue;
            // The register's notes, "Nota: cut...  = whole", and the front
            // pages', "cut = whole"; other lines that end in a value (a
            // code's legend) are no notes of a cut.
            QString corte = texto.chopped(tras.size());
            if (corte.startsWith(QStringLiteral("Nota: ")) && corte.endsWith(QStringLiteral("... ")))
                corte = corte.mid(6).chopped(4);
            if (corte.trimmed().isEmpty() || !valor.startsWith(corte, Qt::CaseInsensitive))
                continue;
            if (!valor.startsWith(corte) || !textos.contains(corte.trimmed()))
                cambiadas << QStringLiteral("nota «%1» de una celda que no lo muestra").arg(texto);
        }
    }
    cambiadas.sort();
    return cambiadas;
}

// Each value keeps its letters as it was typed, in its cell and in the note
// of its cut, which shows the same characters as the cell: official
// numbers ("ES-30-0123456789") and names are not turned into other texts.
TEST_F(ImpresionesEnPapel, CuadernoConLasLetrasComoSeEntraron)
{
    ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], LlenaCuadernoCompleto,
                               [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_EQ(T(LetrasCambiadas(doc)), T({}));
    // The cells do show the values cut (the test looks at something).
    EXPECT_TRUE(Busca(doc, kCodigo) || Busca(doc, kCodigo.left(13)));
    EXPECT_TRUE(Busca(doc, kNombre.left(25)));
}

// The typed values that are numbers an inspector reads (registration,
// tax, card and document numbers): cut, one reads as another.
const QStringList& IdentificadoresTecleados()
{
    static const QStringList identificadores = {kCodigo};
    return identificadores;
}

// The other typed values: cut, each needs its legend line.
QStringList TextosTecleados()
{
    QStringList textos = ValoresTecleados();
    for (const QString& id : IdentificadoresTecleados())
        textos.removeAll(id);
    return textos;
}

// No value of the notebook is cut without its note: an identifier is never
// cut (the inspection's identification, the delivery notes and bulletins
// narrowed to their cells, legibly), any other value cut in a cell (a water point's
// name, a farm's sector and term) has a note that spells out the cell and
// then the whole value, one note for a value however many rows show it.
TEST_F(ImpresionesEnPapel, CuadernoSinCortesQueSeLeanMal)
{
    ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], LlenaCuadernoCompleto,
                               [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_EQ(T(IdentificadoresCortados(doc, IdentificadoresTecleados())), T({}));
    EXPECT_EQ(T(CortesSinLeyenda(doc, TextosTecleados())), T({}));
    EXPECT_EQ(T(LeyendasRepetidas(doc)), T({}));
    // An identifier narrowed to its cell stays legible.
    EXPECT_EQ(T(TextosApretados(doc, kAnchoLegible, IdentificadoresTecleados())), T({}));
}

// The long notebook with its figures below 1: a dose of 0.05, a price of
// 0.65, areas of 0.8, a flow of nothing.
void LlenaCuadernoDeFracciones(Modelo& m)
{
    LlenaCuadernoCompleto(m);
    for (Tratamiento& t : m.Tratamientos) {
        for (int s = 1; s <= kLineasTratamiento; ++s) {
            t.*LineaTratamiento(s).Cantidad = 0.5f;
            t.*LineaTratamiento(s).Dosis = 0.05f;
        }
        t.VolumenCaldoTratamiento = 0.5f;
    }
    Parcela& q = m.Parcelas[1];
    q.SuperficieUtilParcela = 0.8f;
    q.CaudalParcela = 0;
    for (int r = 1; r <= q.NumRecintosParcela; ++r)
        q.RecintosParcela[size_t(r)].SuperficieRecintoParcela = 0.25f;
    m.Fincas[1].SuperficieFinca = 0.8f;
    m.CultivosCampaña[1].SuperficieCultivoCampaña = 0.8f;
    Pon(m.Cosechas[1], 0.65f, {&Cosecha::CantidadCosecha, &Cosecha::PrecioCosecha});
    m.Riegos[1].DosisRiego = 0.5f;
    m.Labores[1].DuracionLabor = 0.5f;
    m.Plantaciones[1].PlantonesPlantacion = 0.5f;
    m.Plantaciones[1].SemillaPlantacion = 0.5f;
}

// The texts where a figure starts with its separator (".05", ",65").
QStringList CifrasSinCero(const DocumentoImpreso& doc)
{
    static const QRegularExpression separadorPrimero(QStringLiteral("(^|[^0-9])[.,][0-9]"));
    QStringList sinCero;
    for (size_t n = 0; n < doc.paginas.size(); ++n)
        for (const QString& texto : doc.paginas[n].Textos())
            if (separadorPrimero.match(texto).hasMatch())
                sinCero << QStringLiteral("página %1: «%2»").arg(n + 1).arg(texto);
    return sinCero;
}

// Every figure below 1 the notebook prints keeps its 0: ".05 %" is read as
// 5 %, ",65 €" as 65 €.
TEST_F(ImpresionesEnPapel, CuadernoConLasCifrasConSuCero)
{
    ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], LlenaCuadernoDeFracciones,
                               [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
    const DocumentoImpreso& doc = captura.documentos.back();
    EXPECT_EQ(T(CifrasSinCero(doc)), T({}));
    // The fractions are printed (the test looks at something).
    const QString textos = captura.Textos().join(QLatin1Char('|'));
    for (const char* cifra : {"0.05", "0.65", "0.8", "0.25"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(cifra))) << cifra << textos.toStdString();
}

// The texts of a framed form that stand, at the height of one of its boxes,
// left of the box or past its right-hand side.
QStringList TextosFueraDeSusCajas(const DocumentoImpreso& doc)
{
    QStringList fuera;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const auto& ops = doc.paginas[n].operaciones;
        double izquierda = 1e9;
        double derecha = -1e9;
        for (const OperacionImpresa& raya : ops)
            if (raya.tipo == OperacionImpresa::Tipo::Linea && raya.x == raya.x2) {
                izquierda = qMin(izquierda, raya.x);
                derecha = qMax(derecha, raya.x);
            }
        for (const OperacionImpresa& texto : ops) {
            if (texto.tipo != OperacionImpresa::Tipo::Texto || texto.texto.trimmed().isEmpty())
                continue;
            const double medio = texto.y + MetricasSistema().AltoLinea(texto.fuente) / 2;
            for (const OperacionImpresa& lado : ops) {
                // The left-hand side of a box, from its top to its bottom.
                if (lado.tipo != OperacionImpresa::Tipo::Linea || lado.x != lado.x2 || lado.x != izquierda
                    || medio < qMin(lado.y, lado.y2) || medio > qMax(lado.y, lado.y2))
                    continue;
                if (texto.x < izquierda - 0.01 || FinDeTinta(texto) > derecha + 0.01)
                    fuera << QStringLiteral("página %1: «%2» de %3 a %4 mm en %5")
                                 .arg(n + 1)
                                 .arg(texto.texto.trimmed().left(30))
                                 .arg(texto.x, 0, 'f', 1)
                                 .arg(FinDeTinta(texto), 0, 'f', 1)
                                 .arg(texto.y, 0, 'f', 1);
                break;
            }
        }
    }
    return fuera;
}

// The texts of the products table that stand outside its rows: the eight
// headings in the first row, each product line's items in a row below it.
QStringList TextosFueraDeLasFilasDeProductos(const DocumentoImpreso& doc)
{
    // The table's rules across, in the form's units, and millimetres per
    // unit on an upright A4 sheet.
    const double filas[] = {94, 99, 104, 109, 114, 119, 124, 129};
    const double escala = AreaImprimible(doc.ajustes).height() / 296;
    const std::vector<OperacionImpresa> textos = TextosDePagina(doc.paginas.front());
    QStringList fuera;
    bool enTabla = false;
    int cabeceras = 0;
    for (const OperacionImpresa& op : textos) {
        if (op.texto == QStringLiteral("Nº registro"))
            enTabla = true;
        if (op.texto == QStringLiteral("MAQUINARIA UTILIZADA"))
            break;
        if (!enTabla || op.texto.trimmed().isEmpty())
            continue;
        const double medio = (op.y + MetricasSistema().AltoLinea(op.fuente) / 2) / escala;
        const bool cabecera = cabeceras++ < 8;
        const bool dentro = cabecera ? medio > filas[0] && medio < filas[1] : medio > filas[1] && medio < filas[7];
        if (!dentro)
            fuera << QStringLiteral("«%1» en %2 mm").arg(op.texto.trimmed()).arg(op.y, 0, 'f', 1);
    }
    return fuera;
}

// An order with the longest and largest values its fields take, a case at
// a time, on an upright A4 sheet: every text stays inside its frame and its
// cell, clear of the texts beside it, and the product lines keep to the
// table's rows.
TEST_F(ImpresionesEnPapel, OrdenDeTratamientoConValoresLargosEnA4)
{
    const struct {
        const char* caso;
        std::function<void(Orden&)> cambia;
        std::function<void(Fitosanitario&)> registro = [](Fitosanitario&) {};
    } casos[] = {
        {"volumen de caldo", [](Orden& o) { o.VolumenCaldoOrden = 1500; }},
        {"volumen de caldo grande", [](Orden& o) { o.VolumenCaldoOrden = 123456.7f; }},
        {"cantidad grande", [](Orden& o) { o.Cantidad1Orden = 12345.6f; }},
        {"unidades de 6 y 7 letras",
         [](Orden& o) {
             o.Unidad1Orden = QStringLiteral("Kilos.");
             o.Producto2Orden = QStringLiteral("Aceite de parafina");
             o.Cantidad2Orden = 25;
             o.Unidad2Orden = QStringLiteral("Gramos.");
         }},
        {"dosis grande y su unidad larga",
         [](Orden& o) {
             o.Dosis1Orden = 12345.6f;
             o.UnidadDosis1Orden = QStringLiteral("cc./Hl.");
         }},
        {"registro, nombre y composición en mayúsculas",
         [](Orden& o) { o.Producto1Orden = QStringLiteral("OXICLORURO DE COBRE 50 WP"); },
         [](Fitosanitario& f) {
             f.NombreComercialFitosanitario = QStringLiteral("OXICLORURO DE COBRE 50 WP");
             f.RegistroFitosanitario = QStringLiteral("ES-00123456/2026-AB");
             f.FormuladoFitosanitario = QStringLiteral("OXICLORURO DE COBRE 50% [WP]");
         }},
        {"maquinaria y clima de 30 letras",
         [](Orden& o) {
             o.MaquinariaOrden = QStringLiteral("Pulverizador hidroneumático 2");
             o.ClimaOrden = QStringLiteral("Nublado con viento de levante");
         }},
        {"maquinaria y clima más largos",
         [](Orden& o) {
             o.MaquinariaOrden = QString(60, QLatin1Char('M'));
             o.ClimaOrden = QString(60, QLatin1Char('W'));
         }},
        // The place and the problem, centred each in its box, put their
        // labels left of the frame or over the middle rule; a crop ran over
        // the variety's rule and the stage past the frame.
        {"lugar, patógeno, cultivo, variedad y estadio largos",
         [](Orden& o) {
             o.FincaOrden = QStringLiteral("Finca Norte de la Loma Alta y Cañada Honda");
             o.PlagaOrden = QStringLiteral("Repilo del olivo y mosca del olivo adulta");
             o.CultivoOrden = QStringLiteral("Olivo de almazara en regadío por goteo");
             o.VariedadOrden = QStringLiteral("Picual de Jaén temprana de hoja ancha");
             o.FenologiaOrden = QStringLiteral("Floración y cuajado del fruto en la mitad del árbol");
         }},
        {"sector largo", [](Orden& o) {
             o.PorParcelaOrden = -1;
             o.FincaOrden = QString(60, QLatin1Char('W'));
         }},
        // A long adviser's name ran over the middle rule of the signature
        // boxes and took the operator's a line lower, the operator's past
        // the frame.
        {"asesor y operario de nombres largos",
         [](Orden& o) {
             o.TecnicoOrden = QStringLiteral("María Dolores Fernández-Sánchez Martínez de la Torre");
             o.RecibidorOrden = QStringLiteral("José Antonio Rodríguez-Villalobos Hernández del Castillo");
         }},
        // Every field at its longest at once, the texts of a paragraph each,
        // and the persons (recipients with their addresses) long too.
        {"todos los campos largos a la vez",
         [](Orden& o) {
             o.PorParcelaOrden = -1;
             o.FincaOrden = QStringLiteral("Finca Norte de la Loma Alta y Cañada Honda");
             o.PlagaOrden = QStringLiteral("Repilo del olivo y mosca del olivo adulta");
             o.CultivoOrden = QStringLiteral("Olivo de almazara en regadío por goteo");
             o.VariedadOrden = QStringLiteral("Picual de Jaén temprana de hoja ancha");
             o.FenologiaOrden = QStringLiteral("Floración y cuajado del fruto en la mitad del árbol");
             o.VolumenCaldoOrden = 123456.7f;
             o.MaquinariaOrden = QStringLiteral("Pulverizador hidroneumático arrastrado de 2000 litros");
             o.ClimaOrden = QStringLiteral("Nublado con viento de levante flojo y humedad alta");
             o.TecnicoOrden = QStringLiteral("María Dolores Fernández-Sánchez Martínez de la Torre");
             o.RecibidorOrden = QStringLiteral("José Antonio Rodríguez-Villalobos Hernández del Castillo");
             o.JustificacionOrden = kNotas;
             o.ObservacionesOrden = kNotas;
             o.AlternativasOrden = kNotas;
             for (int k = 1; k <= kLineasOrden; ++k) {
                 const ColumnasLineaOrden& l = LineaOrden(k);
                 o.*l.Producto = QStringLiteral("OXICLORURO DE COBRE 50 WP");
                 o.*l.Cantidad = 9999999;
                 o.*l.Unidad = QStringLiteral("Litros.");
                 o.*l.Dosis = 12345.6f;
                 o.*l.UnidadDosis = QStringLiteral("gr./Hl.");
                 if (l.PsEntero)
                     o.*l.PsEntero = 32767;
                 else
                     o.*l.PsDecimal = 12345.6f;
             }
         },
         [](Fitosanitario& f) {
             f.NombreComercialFitosanitario = QStringLiteral("OXICLORURO DE COBRE 50 WP");
             f.RegistroFitosanitario = QStringLiteral("ES-00123456/2026-AB");
             f.FormuladoFitosanitario = QStringLiteral("OXICLORURO DE COBRE 50% [WP]");
         }},
        {"cada línea con sus cifras más largas",
         [](Orden& o) {
             for (int k = 1; k <= kLineasOrden; ++k) {
                 const ColumnasLineaOrden& l = LineaOrden(k);
                 o.*l.Producto = QStringLiteral("OXICLORURO DE COBRE");
                 o.*l.Cantidad = 9999999;
                 o.*l.Unidad = QStringLiteral("Litros.");
                 o.*l.Dosis = 12345.6f;
                 o.*l.UnidadDosis = QStringLiteral("gr./Hl.");
                 if (l.PsEntero)
                     o.*l.PsEntero = 32767;
                 else
                     o.*l.PsDecimal = 12345.6f;
             }
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto llena = [&](Modelo& modelo) {
            LlenaOrdenTratamiento(modelo);
            c.cambia(modelo.Ordenes[1]);
            c.registro(modelo.Fitosanitarios[1]);
        };
        ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], llena,
                                   [](Modelo& modelo) { ImprimeOrdenTratamiento(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        ASSERT_EQ(doc.paginas.size(), 1u);
        EXPECT_EQ(T(TextosQueCruzanMarcos(doc)), T({}));
        EXPECT_EQ(T(TextosSobreRayas(doc)), T({}));
        EXPECT_EQ(T(TextosQueSeTocan(doc)), T({}));
        EXPECT_EQ(T(TextosFueraDeSusCajas(doc)), T({}));
        EXPECT_EQ(T(TextosFueraDeLasFilasDeProductos(doc)), T({}));
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
    }
}

// The applicator's card number stands three blanks of the values' face
// after the name on the order form, whatever the name's length and the
// sheet: a name narrowed to leave the number its room narrows no gap with
// it ("…Montes de Oca Nºcarnet:" read as one).
TEST_F(ImpresionesEnPapel, NumeroDeCarnetApartadoDelNombreDelAplicador)
{
    const QString nombres[] = {kPersona, kPersona + QStringLiteral(" de Montes de Oca"), kNombre};
    for (const PapelPrueba& papel : kPapelesPrueba)
        for (const QString& nombre : nombres) {
            SCOPED_TRACE(std::string(papel.nombre) + ": " + nombre.toStdString());
            const auto llena = [&](Modelo& modelo) {
                LlenaOrdenTratamiento(modelo);
                modelo.Ordenes[1].AplicadorOrden = nombre;
                modelo.Asesores[1].NombreTratadorAsesor = nombre;
            };
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, [](Modelo& modelo) { ImprimeOrdenTratamiento(nullptr, modelo); }));
            const DocumentoImpreso& doc = captura.documentos.back();
            const OperacionImpresa* carnet = nullptr;
            const OperacionImpresa* antes = nullptr;
            for (const OperacionImpresa& op : doc.paginas.at(0).operaciones) {
                if (op.tipo != OperacionImpresa::Tipo::Texto)
                    continue;
                if (op.texto.trimmed().startsWith(QStringLiteral("Nºcarnet:"))) {
                    carnet = &op;
                    break;
                }
                antes = &op;
            }
            ASSERT_TRUE(carnet && antes);
            ASSERT_TRUE(nombre.startsWith(antes->texto)) << antes->texto.toStdString();
            ASSERT_DOUBLE_EQ(antes->y, carnet->y);
            FuenteImpresa valores = carnet->fuente;
            valores.Familia = FamiliaImpresa(QStringLiteral("tahoma"));
            valores.Ancho = 100;
            const double tresBlancos = MetricasSistema().AnchoTexto(valores, QStringLiteral("   "));
            // Where the label's ink starts, after any blanks of its own text.
            const qsizetype blancos = carnet->texto.indexOf(QLatin1Char('N'));
            const double inicio = carnet->x + MetricasSistema().AnchoTexto(carnet->fuente, carnet->texto.left(blancos));
            EXPECT_GE(inicio - FinDeTinta(*antes), tresBlancos - 0.01);
        }
}

// The harvest invoice with the longest and largest values its fields take,
// a case at a time, on every sheet, in Spanish: every text stays inside its
// frame and its cell (the column headings and the article rows between the
// table's rules, the amounts before its right-hand side, the buyer's tax
// number and province inside the buyer's box, the seller's lines inside
// theirs from its top rule down, the totals inside their box), clear of
// the texts beside it.
TEST_F(ImpresionesEnPapel, FacturaConValoresLargosDentroDeSusMarcos)
{
    const auto linea = [](Modelo& modelo, int k, const char* producto, const char* calidad, float cantidad,
                          float precio) {
        FacturaCosecha& f = modelo.FacturasCosecha[1];
        f.NumLineasFacturaCosecha = qint16(qMax(int(f.NumLineasFacturaCosecha), k));
        LineaFacturaCosecha& l = f.LineasFacturaCosecha[size_t(k)];
        l.ProductoLineaFacturaCosecha = QString::fromUtf8(producto);
        l.CalidadLineaFacturaCosecha = QString::fromUtf8(calidad);
        l.CantidadLineaFacturaCosecha = cantidad;
        l.UnidadLineaFacturaCosecha = QStringLiteral("Kilos");
        l.PrecioLineaFacturaCosecha = precio;
    };
    const struct {
        const char* caso;
        std::function<void(Modelo&)> cambia;
    } casos[] = {
        {"todo largo, con Iva", [](Modelo& modelo) { modelo.NombreImpuesto = QStringLiteral("Iva"); }},
        {"aceituna a 0,62 y totales de ocho cifras",
         [&](Modelo& modelo) {
             modelo.NombreImpuesto = QStringLiteral("IVA");
             linea(modelo, 1, "Aceituna Hojiblanca", "Destrio", 3000, 0.62f);
             linea(modelo, 2, "Aceituna Picual", "Extra", 99999, 999.99f);
             linea(modelo, 3, "Aceite de oliva virgen extra de cosecha temprana", "Media", 0.5f, 12.5f);
         }},
        {"con Igic, comprador sin Cif ni población",
         [](Modelo& modelo) {
             modelo.NombreImpuesto = QStringLiteral("Igic");
             modelo.Destinatarios[1].CifDestinatario.clear();
             modelo.Destinatarios[1].PoblacionDestinatario.clear();
         }},
        {"cuarenta líneas",
         [&](Modelo& modelo) {
             for (int k = 1; k <= 40; ++k)
                 linea(modelo, k, "Naranja Navelina de calibre grande", "Extra", 123456, 1234.56f);
         }},
    };
    EnEspañol español;
    for (const PapelPrueba& papel : kPapelesPrueba) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(papel.nombre) + ": " + c.caso);
            const auto llena = [&](Modelo& modelo) {
                LlenaFactura(modelo);
                LlenaDestinatario(modelo);
                modelo.TipoIvaVentas = 21;
                c.cambia(modelo);
            };
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, [](Modelo& modelo) { ImprimeFacturaCosecha(modelo, nullptr, 1); }));
            const DocumentoImpreso& doc = captura.documentos.back();
            EXPECT_EQ(T(TextosQueCruzanMarcos(doc)), T({}));
            EXPECT_EQ(T(TextosSobreRayas(doc, MargenDeFormulario(doc))), T({}));
            EXPECT_EQ(T(TextosQueSeTocan(doc)), T({}));
            EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
            // The seller's lines, from its first label to the buyer's
            // heading, start below the top rule of their box.
            const auto& ops = doc.paginas.at(0).operaciones;
            double techo = 1e9;
            for (const OperacionImpresa& op : ops)
                if (op.tipo == OperacionImpresa::Tipo::Linea && op.y == op.y2)
                    techo = qMin(techo, op.y);
            const auto en = [&](const QString& texto) {
                return std::find_if(ops.begin(), ops.end(), [&](const OperacionImpresa& op) {
                    return op.tipo == OperacionImpresa::Tipo::Texto && op.texto == texto;
                });
            };
            for (auto op = en(QStringLiteral("Explotación: ")); op < en(QStringLiteral("CLIENTE")); ++op) {
                if (op->tipo == OperacionImpresa::Tipo::Texto) {
                    EXPECT_GE(op->y, techo - 0.01) << op->texto.toStdString();
                }
            }
        }
    }
}

// A treatment order whose names are longer than their boxes hold legibly
// (a product, its composition, the machine, the weather, the applicator)
// and whose numbers are long (registration, card and ROPO numbers): on the
// form and on the list of orders, no number is cut, and a name cut in its
// box has its legend line spelling out the box and then the whole name.
void LlenaOrdenConNombresLargos(Modelo& m)
{
    LlenaOrdenTratamiento(m);
    Orden& o = m.Ordenes[1];
    o.Producto1Orden = kNombre;
    Pon(o, kNotas, {&Orden::JustificacionOrden, &Orden::ObservacionesOrden, &Orden::AlternativasOrden});
    m.Fitosanitarios[1].NombreComercialFitosanitario = kNombre;
    m.Fitosanitarios[1].RegistroFitosanitario = kCodigo;
    m.Fitosanitarios[1].FormuladoFitosanitario = kNombre;
    Pon(o, kNombre, {&Orden::MaquinariaOrden, &Orden::ClimaOrden, &Orden::FincaOrden, &Orden::CultivoOrden,
                     &Orden::VariedadOrden, &Orden::FenologiaOrden, &Orden::PlagaOrden});
    Pon(o, kPersona, {&Orden::AplicadorOrden, &Orden::TecnicoOrden, &Orden::RecibidorOrden});
    LlenaDestinatario(m);
}

TEST_F(ImpresionesEnPapel, OrdenYListaDeOrdenesSinCortesQueSeLeanMal)
{
    const struct {
        const char* nombre;
        std::function<void(Modelo&)> imprime;
    } impresos[] = {
        {"orden", [](Modelo& modelo) { ImprimeOrdenTratamiento(nullptr, modelo); }},
        {"lista de órdenes",
         [](Modelo& modelo) {
             modelo.EdicionOrden.Seleccion = 0;
             ImprimeListaOrdenes(nullptr, modelo);
         }},
    };
    for (const auto& impreso : impresos) {
        SCOPED_TRACE(impreso.nombre);
        ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], LlenaOrdenConNombresLargos, impreso.imprime));
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_EQ(T(IdentificadoresCortados(doc, IdentificadoresTecleados())), T({}));
        EXPECT_EQ(T(CortesSinLeyenda(doc, TextosTecleados())), T({}));
        EXPECT_EQ(T(LeyendasRepetidas(doc)), T({}));
        EXPECT_EQ(T(TextosSobreRayas(doc)), T({}));
        EXPECT_EQ(T(TextosApretados(doc, kAnchoLegible, IdentificadoresTecleados())), T({}));
        EXPECT_EQ(T(TextosMasAllaDelAncho(doc)), T({}));
    }
    // The form does show names cut (the test looks at something).
    ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], LlenaOrdenConNombresLargos, impresos[0].imprime));
    EXPECT_TRUE(captura.Textos().join(QLatin1Char('|')).contains(QStringLiteral("...  = ") + kNombre));
}

// The recipients' relations, grouped and of one group, with a long name,
// identification and notes: the identification whole on the name's line at
// its column, narrowed to end before the notes; the name and the notes cut
// to their columns, each cut explained by a legend line after the list.
TEST_F(ImpresionesEnPapel, RelacionDeDestinatariosSinCortesQueSeLeanMal)
{
    const auto llena = [](Modelo& modelo) {
        LlenaDestinatario(modelo);
        UnaFila(modelo.Grupos).NombreGrupo = QStringLiteral("Laboratorios");
        modelo.Destinatarios[1].GrupoDestinatario = QStringLiteral("Laboratorios");
        modelo.Destinatarios[1].IdentificacionDestinatario = QStringLiteral("ITEAF-AN-041");
        modelo.Destinatarios.Crece();
        modelo.Destinatarios.Ultima() = modelo.Destinatarios[1];
        modelo.Destinatarios.Ultima().IdentificacionDestinatario = kCodigo;
    };
    for (const int modo : {1, 3}) {
        SCOPED_TRACE(modo);
        ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], llena, [modo](Modelo& modelo) {
            ImprimeDestinatarios(nullptr, modelo, modo, QStringLiteral("Laboratorios"), 1);
        }));
        const DocumentoImpreso& doc = captura.documentos.back();
        const QStringList ids = {kCodigo, QStringLiteral("ITEAF-AN-041")};
        EXPECT_EQ(T(IdentificadoresCortados(doc, ids)), T({}));
        EXPECT_EQ(T(CortesSinLeyenda(doc, TextosTecleados())), T({}));
        EXPECT_EQ(T(LeyendasRepetidas(doc)), T({}));
        EXPECT_EQ(T(TextosApretados(doc, kAnchoLegible, ids)), T({}));
        EXPECT_EQ(T(TextosQueSeTocan(doc)), T({}));
        EXPECT_EQ(T(TextosMasAllaDelAncho(doc)), T({}));
        // Each identification on its name's line.
        for (const QString& id : ids) {
            const OperacionImpresa* op = Busca(doc, id);
            const OperacionImpresa* nombre = Busca(doc, kPersona.left(30), id == kCodigo ? 1 : 0);
            ASSERT_TRUE(op && nombre) << id.toStdString() << T(doc.paginas[0].Textos());
            EXPECT_DOUBLE_EQ(op->y, nombre->y) << id.toStdString();
        }
    }
}

// The order of an ordinary adviser on an upright A4 sheet, the sheet the
// form was drawn for, held byte for byte: what a longer value changes
// leaves an ordinary order where it stands.
TEST_F(ImpresionesEnPapel, OrdenDeTratamientoEnA4ComoSiempre)
{
    ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], LlenaOrdenTratamiento,
                               [](Modelo& modelo) { ImprimeOrdenTratamiento(nullptr, modelo); }));
    ComparaConSalida(VolcadoDocumento(captura.documentos.back()), QStringLiteral("orden_tratamiento_a4"));
}


// The notebook's cover is one page on every sheet: with every block of the
// holding's initial data (the low use, the five ways of pest management, a
// risk assessment of a paragraph) its last line ends above the foot of the
// paper, under it only the page number, and the holding's data page follows
// on the next page. On a sheet smaller than an upright A4 the cover shrinks
// in one proportion, its text with it; on A4 it stands as it always has.
TEST_F(ImpresionesEnPapel, PortadaDelCuadernoEnUnaPaginaEnCadaPapel)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        SCOPED_TRACE(papel.nombre);
        const auto llena = [](Modelo& modelo) {
            LlenaCuadernoLargo(modelo);
            Explotacion& explotacion = modelo.Explotaciones[1];
            explotacion.BajaUtilizacionExplotacion = -1;
            explotacion.RiesgoExplotacion = kNotas;
            modelo.CuadernoConTituloDecreto = -1;
        };
        ASSERT_TRUE(ImprimeEnPapel(papel, llena, [](Modelo& modelo) { ImprimeCuadernoCampo(nullptr, modelo); }));
        const DocumentoImpreso& doc = captura.documentos.back();
        ASSERT_GE(doc.paginas.size(), 2u);
        const QStringList portada = doc.paginas[0].Textos();
        ASSERT_EQ(portada.last(), QStringLiteral(" 1 ")) << T(portada);
        EXPECT_TRUE(portada.contains(QStringLiteral("Gestionada por asesor"))) << T(portada);
        EXPECT_TRUE(portada.contains(QStringLiteral("Explotación excenta por baja utilización de productos "
                                                    "fitosanitarios.")))
            << T(portada);
        EXPECT_EQ(doc.paginas[1].Textos().value(0), QStringLiteral("DATOS GENERALES DE LA EXPLOTACIÓN"));
        const auto& ops = doc.paginas[0].operaciones;
        const OperacionImpresa* numero = nullptr;
        for (const OperacionImpresa& op : ops)
            if (op.tipo == OperacionImpresa::Tipo::Texto)
                numero = &op;
        const double alto = AreaImprimible(doc.ajustes).height();
        QStringList bajo;
        for (const OperacionImpresa& op : ops) {
            if (op.tipo != OperacionImpresa::Tipo::Texto || &op == numero || op.texto.trimmed().isEmpty())
                continue;
            const double pie = op.y + MetricasSistema().AltoLinea(op.fuente);
            if (pie > qMin(alto, numero->y) + 0.01)
                bajo << QStringLiteral("«%1» hasta %2 mm").arg(op.texto.left(30)).arg(pie, 0, 'f', 1);
        }
        EXPECT_EQ(T(bajo), T({}));
        DocumentoImpreso soloPortada = doc;
        soloPortada.paginas.resize(1);
        EXPECT_EQ(T(TextosFueraDeLaPagina(soloPortada)), T({}));
        EXPECT_EQ(T(TextosMasAllaDelAncho(soloPortada)), T({}));
    }
}


// The heading and the rows of a book listing on page `pagina` (from the
// heading's "Nº" to the page's number), each printed left to right: the
// items of a line that drop from it (a row going down in steps) or run into
// the next, and the number of lines.
QStringList LineasDelListado(const DocumentoImpreso& doc, size_t& lineas, size_t pagina = 0)
{
    TramoTextos filas;
    bool enCabecera = false;
    for (const OperacionImpresa& op : doc.paginas.at(pagina).operaciones) {
        enCabecera = enCabecera || op.texto == QStringLiteral("Nº");
        if (enCabecera && op.tipo == OperacionImpresa::Tipo::Texto && !op.texto.trimmed().isEmpty())
            filas.push_back(&op);
    }
    lineas = 0;
    if (filas.empty())
        return {QStringLiteral("sin cabecera")};
    filas.pop_back();   // the page number
    // An identifier that goes on in pieces under its start (an account's
    // name) makes no line of its own.
    std::vector<TramoTextos> tramos;
    for (const TramoTextos& tramo : DeIzquierdaADerecha(filas)) {
        bool pieza = tramo.size() == 1 && !tramos.empty();
        if (pieza) {
            pieza = false;
            for (const OperacionImpresa* op : tramos.back())
                pieza = pieza || (qAbs(op->x - tramo[0]->x) < 0.01 && tramo[0]->y > op->y);
        }
        if (!pieza)
            tramos.push_back(tramo);
    }
    lineas = tramos.size();
    QStringList partidas;
    for (const TramoTextos& linea : tramos)
        CompruebaFilaTabla(linea, 0, partidas);
    return partidas;
}

// The book's one-part listing upright, with the large amounts of
// LlenaLibro (hundreds of millions): on every upright sheet, with one field
// or five, the heading and each row keep to their line, each item ending
// before the next starts, instead of going down in steps.
TEST_F(ImpresionesEnPapel, LibroEnUnaParteSinEscaleraEnHojaVertical)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        if (papel.horizontal)
            continue;
        for (const QStringList& campos : {QStringList{QStringLiteral("Destinatario")}, kCincoCampos}) {
            SCOPED_TRACE(std::string(papel.nombre) + ", " + std::to_string(campos.size()) + " campos");
            const auto imprime = [&](Modelo& modelo) { ImprimeLibroEnUnaParte(modelo, campos, QPageLayout::Portrait); };
            ASSERT_TRUE(ImprimeEnPapel(papel, LlenaLibro, imprime));
            const DocumentoImpreso& doc = captura.documentos.back();
            size_t lineas = 0;
            EXPECT_EQ(T(LineasDelListado(doc, lineas)), T({}));
            EXPECT_EQ(lineas, 3u) << "the heading and the two entries";
            EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        }
    }
}

// The same listing on a turned sheet with the amounts at 999.999.999,99
// (the base, the tax, the amount and the balance of both entries): the
// heading and each row keep to their line there too.
TEST_F(ImpresionesEnPapel, LibroEnUnaParteSinEscaleraEnHojaGirada)
{
    for (const PapelPrueba& papel : kPapelesPrueba) {
        if (!papel.horizontal)
            continue;
        for (const QStringList& campos : {QStringList{QStringLiteral("Destinatario")}, kCincoCampos}) {
            SCOPED_TRACE(std::string(papel.nombre) + ", " + std::to_string(campos.size()) + " campos");
            const auto llena = [](Modelo& modelo) {
                LlenaLibro(modelo);
                for (int j = 1; j <= modelo.Apuntes.Num(); ++j) {
                    Apunte& a = modelo.Apuntes[j];
                    a.CantidadApunte = 1000;
                    a.PrecioApunte = 999999.99f;
                    a.TotalApunte = 999999999.99f;
                }
            };
            const auto imprime = [&](Modelo& modelo) { ImprimeLibroEnUnaParte(modelo, campos, QPageLayout::Landscape); };
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, imprime));
            const DocumentoImpreso& doc = captura.documentos.back();
            size_t lineas = 0;
            EXPECT_EQ(T(LineasDelListado(doc, lineas)), T({}));
            EXPECT_EQ(lineas, 3u) << "the heading and the two entries";
            EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        }
    }
}

// The book's and the movement filter's listings of the whole book, which
// print in two parts.
const struct {
    const char* nombre;
    std::function<void(Modelo&)> imprime;
} kListadosEnDosPartes[] = {
    {"libro",
     [](Modelo& modelo) {
         modelo.EdicionApunte.Imprimiendo = -1;
         ImprimeListadoApuntes(nullptr, modelo, TodoElLibro(modelo), kNombre);
     }},
    {"movimientos",
     [](Modelo& modelo) { ImprimeListadoMovimientos(nullptr, modelo, TodoElLibro(modelo).Filas(), kNombre); }},
};

// The two-part listings, always upright: the book's with all six fields
// and the movement filter's, with the large amounts of LlenaLibro (a base of
// hundreds of millions) and a quantity with decimals. On every upright
// sheet the heading and each row of both parts keep to their line, each
// item ending before the next starts. The amounts went down in steps, one
// item a line, and on the narrower sheets the dates and names did.
TEST_F(ImpresionesEnPapel, ListadosEnDosPartesSinEscalera)
{
    for (const auto& listado : kListadosEnDosPartes) {
        for (const PapelPrueba& papel : kPapelesPrueba) {
            if (papel.horizontal)
                continue;
            SCOPED_TRACE(std::string(listado.nombre) + ", " + papel.nombre);
            const auto llena = [](Modelo& modelo) {
                LlenaLibro(modelo);
                modelo.Apuntes[1].CantidadApunte = 123456.78f;
            };
            const auto imprime = [&](Modelo& modelo) {
                GuionTest guion;
                guion.EsperaQueEmpiece(Dialogo::Tipo::Confirmacion,
                                       QStringLiteral("Confirmar imprimir la segunda parte"),
                                       Dialogo::Respuesta::Aceptar);
                listado.imprime(modelo);
            };
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, imprime));
            const DocumentoImpreso& doc = captura.documentos.back();
            ASSERT_GE(doc.paginas.size(), 2u);
            for (size_t pagina : {0u, 1u}) {
                SCOPED_TRACE(pagina == 0 ? "importes" : "nombres");
                size_t lineas = 0;
                EXPECT_EQ(T(LineasDelListado(doc, lineas, pagina)), T({}));
                EXPECT_EQ(lineas, 3u) << "the heading and the two entries";
            }
            EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        }
    }
}

// The two-part listings of the book and of the movement filter with a
// product's name for subcategory and an account named with its number, two
// entries of each: the account is never cut (its first characters name
// another account), every name cut in a cell of either part has a legend
// line that spells out that cell (the subcategory cut to 16 on the first
// part and to 21 on the second has a line for each), once however many rows
// show it.
TEST_F(ImpresionesEnPapel, ListadosEnDosPartesSinCortesQueSeLeanMal)
{
    const QString subcategoria = QStringLiteral("CONFIDOR 20 LS Imidacloprid");
    const QString cuenta = QStringLiteral("Caja RURAL Cta-0012-Ab");
    const auto llena = [&](Modelo& modelo) {
        LlenaLibro(modelo);
        for (Apunte& a : modelo.Apuntes) {
            a.SubcategoriaApunte = TextoFila(subcategoria);
            a.CuentaOrigenApunte = TextoFila(cuenta);
        }
    };
    for (const auto& listado : kListadosEnDosPartes) {
        SCOPED_TRACE(listado.nombre);
        ASSERT_TRUE(ImprimeEnPapel(kPapelesPrueba[0], llena, [&](Modelo& modelo) {
            GuionTest guion;
            AceptaSegundaParte(guion);
            listado.imprime(modelo);
        }));
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_EQ(T(IdentificadoresCortados(doc, {cuenta})), T({}));
        EXPECT_EQ(T(CortesSinLeyenda(doc, {subcategoria, kNombre})), T({}));
        EXPECT_EQ(T(LeyendasRepetidas(doc)), T({}));
        EXPECT_EQ(T(TextosApretados(doc, kAnchoLegible, {cuenta})), T({}));
        EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        // Both cuts of the subcategory are spelt out.
        const QStringList textos = captura.Textos();
        for (const int corte : {16, 21})
            EXPECT_EQ(textos.count(QStringLiteral("Nota: ") + subcategoria.left(corte) + QStringLiteral("...  = ") +
                                   subcategoria),
                      1)
                << corte << T(textos);
    }
}

// The two-part listings of the book and of the movement filter with figures
// of hundreds of millions, on every sheet as wide as the listing's design:
// no figure, the running balance included, is squeezed below a legible
// width to fit its column. (A narrower sheet, A5, draws the columns closer
// in proportion, and every text of it narrower.)
TEST_F(ImpresionesEnPapel, ListadosEnDosPartesConCifrasLegibles)
{
    const auto llena = [](Modelo& modelo) {
        LlenaLibro(modelo);
        // Two expenses: the balance runs to −368.836.xxx,xx.
        for (Apunte& a : modelo.Apuntes)
            a.GastoApunte = -1;
    };
    for (const auto& listado : kListadosEnDosPartes) {
        for (const PapelPrueba& papel : kPapelesPrueba) {
            if (&papel == &kA5)
                continue;
            SCOPED_TRACE(std::string(listado.nombre) + ", " + papel.nombre);
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, [&](Modelo& modelo) {
                GuionTest guion;
                AceptaSegundaParte(guion);
                listado.imprime(modelo);
            }));
            const DocumentoImpreso& doc = captura.documentos.back();
            EXPECT_EQ(T(TextosApretados(doc, kAnchoLegible, {QStringLiteral(",")})), T({}));
            EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        }
    }
}

// The book listing in one part with the same figures, of one field turned
// and upright and of five turned, as the print dialog offers it: no figure
// is squeezed past legibility on the sheets as wide as the listing. (Five
// fields printed upright all the same are wider than the sheet, and draw
// their columns closer in proportion, as A5 does.)
TEST_F(ImpresionesEnPapel, ListadoEnUnaParteConCifrasLegibles)
{
    const auto llena = [](Modelo& modelo) {
        LlenaLibro(modelo);
        for (Apunte& a : modelo.Apuntes)
            a.GastoApunte = -1;
    };
    const struct {
        QStringList campos;
        QPageLayout::Orientation orientacion;
    } listados[] = {{{QStringLiteral("Destinatario")}, QPageLayout::Portrait},
                    {{QStringLiteral("Destinatario")}, QPageLayout::Landscape},
                    {kCincoCampos, QPageLayout::Landscape}};
    for (const auto& [campos, orientacion] : listados)
        for (const PapelPrueba& papel : kPapelesPrueba) {
            if (&papel == &kA5)
                continue;
            SCOPED_TRACE(std::string(papel.nombre) + ", " + std::to_string(campos.size()) + " campos, " +
                         (orientacion == QPageLayout::Portrait ? "vertical" : "horizontal"));
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, [&, &campos = campos, orientacion = orientacion](Modelo& modelo) {
                ImprimeLibroEnUnaParte(modelo, campos, orientacion);
            }));
            const DocumentoImpreso& doc = captura.documentos.back();
            EXPECT_EQ(T(TextosApretados(doc, kAnchoLegible, {QStringLiteral(",")})), T({}));
        }
}

// The book's summary, whose columns are net: two expenses under one
// subcategory, so that the amount, the tax and the total are negative, from
// a tax of thousands (-49.117,00, -4.911,70, -54.028,70) to hundreds of
// millions. On every sheet (the summary prints upright) the heading and the
// row keep to their line, each item ending before the next starts: the tax
// and the total went a line lower, and the summary a page longer.
TEST_F(ImpresionesEnPapel, ResumenDelLibroSinEscalera)
{
    const struct {
        float precio, cantidad, iva;
    } casos[] = {{24558.5f, 1, 10}, {9999.99f, 999.99f, 21}, {kCifra, kCifra, 21}};
    for (const auto& c : casos) {
        for (const PapelPrueba& papel : kPapelesPrueba) {
            SCOPED_TRACE(std::to_string(c.precio) + ", " + papel.nombre);
            const auto llena = [&](Modelo& modelo) {
                LlenaLibro(modelo);
                for (Apunte& a : modelo.Apuntes) {
                    a.GastoApunte = -1;
                    a.PrecioApunte = c.precio;
                    a.CantidadApunte = c.cantidad;
                    a.IvaApunte = c.iva;
                    a.TotalApunte = c.precio * c.cantidad * (1 + c.iva / 100);
                }
            };
            const auto imprime = [](Modelo& modelo) {
                modelo.EdicionApunte.Imprimiendo = -1;
                if (PideImpresion(nullptr, modelo))
                    ImprimeResumen(nullptr, modelo, ClaseResumen::Subcategorias, 0);
            };
            ASSERT_TRUE(ImprimeEnPapel(papel, llena, imprime));
            const DocumentoImpreso& doc = captura.documentos.back();
            EXPECT_EQ(doc.paginas.size(), 1u);
            size_t lineas = 0;
            EXPECT_EQ(T(LineasDelListado(doc, lineas)), T({}));
            EXPECT_EQ(lineas, 2u) << "the heading and the subcategory's row";
            EXPECT_EQ(T(TextosFueraDeLaPagina(doc)), T({}));
        }
    }
}

// An expense invoice with the widest value of every column of its list:
// amounts at 999.999.999,99, a long supplier, form of payment and account.
void LlenaFacturaGastos(Modelo& m)
{
    using F = FacturaCompra;
    F& f = UnaFila(m.FacturasCompra);
    f.FechaFacturaCompra = kFecha;
    f.SerieFacturaCompra = QStringLiteral("A-2026");
    f.NumeroFacturaCompra = QStringLiteral("000123/2026");
    f.DestinatarioFacturaCompra = kPersona;
    f.PendienteFacturaCompra = -1;
    Pon(f, 999999999.99f, {&F::ImporteFacturaCompra, &F::ImporteIvaFacturaCompra, &F::TotalFacturaCompra});
    f.FormaPagoFacturaCompra = QStringLiteral("Transferencia");
    f.CuentaFacturaCompra = QStringLiteral("Caja rural");
}

// Whether the page prints `texto` whole or cut with "…", as the grid cuts
// a text wider than its cell, its ink ending on the paper.
bool EnLaPagina(const DocumentoImpreso& doc, const QString& texto)
{
    const double ancho = AreaImprimible(doc.ajustes).width();
    for (const OperacionImpresa& op : doc.paginas.at(0).operaciones) {
        if (op.tipo != OperacionImpresa::Tipo::Texto)
            continue;
        const bool cortado = op.texto.size() > 1 && op.texto.endsWith(QChar(0x2026)) &&
                             texto.startsWith(op.texto.chopped(1));
        if ((op.texto == texto || cortado) && op.x >= -0.01 && FinDeTinta(op) <= ancho + 0.01)
            return true;
    }
    return false;
}

// The stores of a holding with the widest values of their lists: a
// movement of each store, its product named in 80 characters (the product
// column widens with it) and its quantity at 999.999.999,99, and the
// harvest invoice of LlenaFactura; the store window opens on `pestaña`.
void LlenaAlmacen(Modelo& m, int pestaña)
{
    LlenaFactura(m);
    PreparaExplotacion(m, QStringLiteral("Sur"));
    const QString producto = Largo(80, QStringLiteral("Abono nitrogenado de liberación lenta "));
    for (const TipoAlmacen almacen : {TipoAlmacen::MateriasPrimas, TipoAlmacen::Cosechas})
        AgregaMovimiento(m, almacen, {kFecha, producto, 999999999.99f, 1, true, QStringLiteral("Kg.")});
    m.PestañaAlmacen = qint16(pestaña);
}

// A list printed as its grid shows, by its "Imprimir".
struct RejillaConImpresion {
    const char* nombre;
    std::function<void(Modelo&)> llena;
    QWidget* (*abre)(Modelo&, QWidget*);
    const char* grid;
    int columnas;
};

// Every list printed as its grid shows, with the widest values, on every
// sheet: each column prints under its heading, the last ones too (an
// invoice's tax, total, form of payment and account; a movement's amount),
// the whole grid shrunk in one proportion to the printable width when its
// columns are wider, instead of them being left off without a word.
TEST_F(ImpresionesEnPapel, CadaRejillaConTodasSusColumnas)
{
    const RejillaConImpresion rejillas[] = {
        {"facturas de gastos", LlenaFacturaGastos, AbreFacturasGastos, "GridFacturas", 11},
        {"almacén de materias primas", [](Modelo& m) { LlenaAlmacen(m, 1); }, AbreAlmacen, "GridAlmacen", 7},
        {"almacén de cosechas", [](Modelo& m) { LlenaAlmacen(m, 2); }, AbreAlmacen, "GridAlmacen", 7},
        {"facturas de cosechas", [](Modelo& m) { LlenaAlmacen(m, 3); }, AbreAlmacen, "GridAlmacen", 7},
    };
    for (const PapelPrueba& papel : kPapelesPrueba) {
        for (const RejillaConImpresion& rejilla : rejillas) {
            SCOPED_TRACE(std::string(papel.nombre) + ": " + rejilla.nombre);
            QStringList cabecera;
            QStringList fila;
            // The paper chosen in a print dialog; the list prints without one.
            const auto imprime = [&](Modelo& modelo) {
                QPointer<QWidget> lista = rejilla.abre(modelo, nullptr);
                ASSERT_TRUE(lista);
                const Rejilla* grid = Hijo<Rejilla>(lista.data(), rejilla.grid);
                cabecera = Fila(grid, 0);
                fila = Fila(grid, 1);
                if (PideImpresion(nullptr, modelo))
                    Pulsa(*lista, "ImprimirAlmacenCosecha");
                delete lista.data();
            };
            const size_t antes = captura.documentos.size();
            ASSERT_TRUE(ImprimeEnPapel(papel, rejilla.llena, imprime));
            ASSERT_EQ(captura.documentos.size(), antes + 1);
            ASSERT_EQ(cabecera.size(), rejilla.columnas);
            const DocumentoImpreso& doc = captura.documentos.back();
            ASSERT_EQ(doc.paginas.size(), 1u);
            const double ancho = AreaImprimible(doc.ajustes).width();
            int cajas = 0;
            for (const OperacionImpresa& op : doc.paginas[0].operaciones)
                if (op.tipo == OperacionImpresa::Tipo::Caja) {
                    ++cajas;
                    EXPECT_LE(op.x2, ancho + 1e-6);
                }
            EXPECT_EQ(cajas, 2 * rejilla.columnas) << "the heading and the row, every cell";
            for (const QString& texto : cabecera)
                if (!texto.trimmed().isEmpty()) {
                    EXPECT_TRUE(EnLaPagina(doc, texto)) << texto.toStdString() << T(doc.paginas[0].Textos());
                }
            ASSERT_FALSE(fila.last().isEmpty());
            EXPECT_TRUE(EnLaPagina(doc, fila.last())) << fila.last().toStdString() << T(doc.paginas[0].Textos());
        }
    }
}

} // namespace

} // namespace prueba_impresiones_en_papel_test
