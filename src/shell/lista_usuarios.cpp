// "RELACIÓN DE USUARIOS": number, name and key of every user. Passwords are
// never printed.

#include "shell/lista_usuarios.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

namespace {

constexpr int kColumnaNumero = 10;
constexpr int kColumnaNombre = 20;
constexpr int kColumnaClave = 60;

} // namespace

void ImprimeListaUsuarios(QWidget* padre, Modelo& m)
{
    if (!PideImpresion(padre, m))
        return;

    Impresora p;
    EscalaListado(p);
    p.FontSize = 10;
    p.FontUnderline = true;
    p.CurrentY = kInicioPagina;
    p.Imprime(kColumnaNumero, QStringLiteral("RELACIÓN DE USUARIOS"), true);
    p.LineaVacia();
    p.Imprime(kColumnaNumero, QStringLiteral("  Nº  "), false);
    p.Imprime(kColumnaNombre, QStringLiteral("Nombre usuario"), false);
    p.Imprime(kColumnaClave, QStringLiteral("Clave"), true);
    p.FontUnderline = false;

    p.FontItalic = true;
    // Each user is a step.
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando la lista..."), m.NumUsuarios(), [&] {
            for (int k = 1; k <= m.NumUsuarios(); ++k) {
                const Usuario& u = m.Usuarios[k];
                p.Tab(kColumnaNumero);
                p.Numero(k);
                p.Imprime(kColumnaNombre, u.NombreUsuario, false);
                p.Imprime(kColumnaClave, u.ClaveUsuario, true);
                // A long list goes on over as many pages as it needs.
                CompruebaSaltoPagina(p);
                p.Cuenta();
            }
        }))
        return;
    p.FontItalic = false;

    TerminaDocumento(padre, m, p);
}
