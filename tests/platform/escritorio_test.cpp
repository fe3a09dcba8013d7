#include "platform/escritorio.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace prueba_escritorio_test {

namespace {

const QString kPrograma = QStringLiteral(": es un programa o un lanzador, no un documento.");
const QString kNoDocumento = QStringLiteral(": solo se abren documentos (PDF, imágenes, textos, RTF, hojas de "
                                            "cálculo, CSV, documentos de oficina y páginas HTML).");

struct Caso {
    const char* nombre;
    QByteArray contenido;
    bool ejecutable;
    const QString* motivo;   // nullptr: a document that opens
};

} // namespace

// What a data file may name: the kinds of document a holding keeps open; any
// other name is refused, and so is a document that is a program by its
// execute bit or by its first bytes.
TEST(Escritorio, SoloSeAbrenDocumentos)
{
    const Caso casos[] = {
        {"ficha.pdf", "%PDF-1.4\n%%EOF\n", false, nullptr},
        {"FICHA.PDF", "%PDF-1.4\n%%EOF\n", false, nullptr},
        {"foto.jpg", "\xFF\xD8\xFF\xE0", false, nullptr},
        {"plano.png", "\x89PNG\r\n\x1A\n", false, nullptr},
        {"notas.txt", "Año 2024", false, nullptr},
        {"informe.rtf", "{\\rtf1 x}", false, nullptr},
        {"cuentas.csv", "a;b\n1;2\n", false, nullptr},
        {"contrato.docx", "PK\x03\x04", false, nullptr},
        {"libro.xlsx", "PK\x03\x04", false, nullptr},
        {"hoja.ods", "PK\x03\x04", false, nullptr},
        {"carta.doc", "\xD0\xCF\x11\xE0", false, nullptr},
        {"pagina.html", "<html><body>x</body></html>", false, nullptr},
        {"aplicacion.hta", "<html></html>", false, &kNoDocumento},
        {"macro.vbs", "MsgBox 1", false, &kNoDocumento},
        {"orden.cmd", "echo 1", false, &kNoDocumento},
        {"registro.reg", "Windows Registry Editor", false, &kNoDocumento},
        {"inicio.jnlp", "<jnlp/>", false, &kNoDocumento},
        {"enlace.url", "[InternetShortcut]\nURL=file:///bin/sh", false, &kNoDocumento},
        {"paquete.deb", "!<arch>\n", false, &kNoDocumento},
        {"app.flatpakref", "[Flatpak Ref]", false, &kNoDocumento},
        {"pagina.php", "<?php echo 1; ?>", false, &kNoDocumento},
        {"lanzador.desktop", "[Desktop Entry]\nExec=true\n", false, &kNoDocumento},
        {"sin nombre de tipo", "texto", false, &kNoDocumento},
        {"ejecutable.pdf", "%PDF-1.4\n", true, &kPrograma},
        {"guion.pdf", "#!/bin/sh\necho hola\n", false, &kPrograma},
        {"guion.txt", "#!/usr/bin/env python3\nprint(1)\n", false, &kPrograma},
        {"binario.png", "\x7F" "ELF\x02\x01\x01", false, &kPrograma},
        {"node.pdf", "#!/usr/bin/env node\nconsole.log(1)\n", false, &kPrograma},
        {"interprete.pdf", "#!/opt/x/interp\n", false, &kPrograma},
        {"solo.pdf", "#!", false, &kPrograma},
        {"almohadilla.txt", "# notas\n!", false, nullptr},
    };
    QTemporaryDir d;
    for (const Caso& c : casos) {
        const QString ruta = d.filePath(QString::fromUtf8(c.nombre));
        EscribeBytes(ruta, c.contenido);
        if (c.ejecutable)
            QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(MotivoNoAbrirDocumento(ruta), c.motivo ? QStringLiteral("Por seguridad no se abre ") + ruta + *c.motivo
                                                         : QString())
            << c.nombre;
    }
}

// A link is judged by its own name and by the name of what it points to.
TEST(Escritorio, UnEnlaceNoDisfrazaElTipo)
{
    QTemporaryDir d;
    EscribeBytes(d.filePath(QStringLiteral("x.hta")), "<html></html>");
    QFile::link(d.filePath(QStringLiteral("x.hta")), d.filePath(QStringLiteral("doc.pdf")));
    EscribeBytes(d.filePath(QStringLiteral("bien.pdf")), "%PDF-1.4\n");
    QFile::link(d.filePath(QStringLiteral("bien.pdf")), d.filePath(QStringLiteral("enlace.hta")));
    for (const char* nombre : {"doc.pdf", "enlace.hta"}) {
        const QString ruta = d.filePath(QString::fromUtf8(nombre));
        EXPECT_EQ(MotivoNoAbrirDocumento(ruta), QStringLiteral("Por seguridad no se abre ") + ruta + kNoDocumento)
            << nombre;
    }
}

// A document just written is opened; when the desktop has no program for
// it the user is told where it was saved. A program found that does not
// start is told only where the caller asks for it (the printed PDF).
TEST(Escritorio, DocumentoEscritoSinProgramaDiceDondeSeGuardo)
{
    const struct {
        bool hayPrograma, arranca, avisaSiNoAbre;
        bool aviso, entregado, abierto;
    } casos[] = {
        {true, true, false, false, true, true},   {true, true, true, false, true, true},
        {false, true, false, true, false, false}, {false, true, true, true, false, false},
        {true, false, false, false, true, false}, {true, false, true, true, true, false},
    };
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("Historial.xlsx"));
    EscribeBytes(ruta, "PK");
    for (const auto& c : casos) {
        int entregados = 0;
        SustituyeAbreDocumento([&](const QString& r) {
            EXPECT_EQ(r, ruta);
            ++entregados;
            return c.arranca;
        });
        SustituyeHayPrograma([&](const QString&) { return c.hayPrograma; });
        bool abierto = false;
        {
            GuionTest guion;
            if (c.aviso)
                guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Documento guardado en ") + ruta);
            abierto = AbreDocumentoEscrito(nullptr, ruta, c.avisaSiNoAbre);
        }
        SustituyeHayPrograma(nullptr);
        SustituyeAbreDocumento(nullptr);
        EXPECT_EQ(abierto, c.abierto) << c.hayPrograma << c.arranca << c.avisaSiNoAbre;
        EXPECT_EQ(entregados, c.entregado ? 1 : 0) << c.hayPrograma << c.arranca << c.avisaSiNoAbre;
    }
}

// Sets an environment variable while it lives.
class VariableDePrueba {
public:
    VariableDePrueba(const char* nombre, const QByteArray& valor)
        : nombre_(nombre), habia_(qEnvironmentVariableIsSet(nombre)), antes_(qgetenv(nombre))
    {
        qputenv(nombre, valor);
    }
    ~VariableDePrueba()
    {
        if (habia_)
            qputenv(nombre_, antes_);
        else
            qunsetenv(nombre_);
    }
    VariableDePrueba(const VariableDePrueba&) = delete;
    VariableDePrueba& operator=(const VariableDePrueba&) = delete;

private:
    const char* nombre_;
    bool habia_;
    QByteArray antes_;
};

// The desktop's default application for a type counts only when it is
// installed: a default left behind by a program since removed would have
// xdg-open fail after the export said nothing.
TEST(Escritorio, UnProgramaPorDefectoHaDeEstarInstalado)
{
    QTemporaryDir d;
    ASSERT_TRUE(QDir().mkpath(d.filePath(QStringLiteral("bin"))));
    // An xdg-mime that names the default the test gives it.
    const QString xdgMime = d.filePath(QStringLiteral("bin/xdg-mime"));
    EscribeBytes(xdgMime, "#!/bin/sh\nprintf '%s\\n' \"$DEFECTO_PRUEBA\"\n");
    ASSERT_TRUE(QFile::setPermissions(xdgMime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const VariableDePrueba ruta("PATH", QFile::encodeName(d.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    const VariableDePrueba casa("XDG_DATA_HOME", QFile::encodeName(d.filePath(QStringLiteral("casa"))));
    const VariableDePrueba sistema("XDG_DATA_DIRS", QFile::encodeName(d.filePath(QStringLiteral("sistema"))));
    const QString hoja = d.filePath(QStringLiteral("Almacén.xlsx"));
    EscribeBytes(hoja, "PK");
    const struct {
        const char* defecto;
        const char* instalada;   // under the data folders, "" none
        bool hay;
    } casos[] = {
        {"libreoffice-calc.desktop", "sistema/applications/libreoffice-calc.desktop", true},
        {"libreoffice-calc.desktop", "", false},
        {"libreoffice-calc.desktop", "sistema/applications/gnumeric.desktop", false},
        {"gnumeric.desktop", "casa/applications/gnumeric.desktop", true},
        {"kde4-kspread.desktop", "sistema/applications/kde4/kspread.desktop", true},
        {"", "sistema/applications/libreoffice-calc.desktop", false},
    };
    for (const auto& c : casos) {
        QDir(d.filePath(QStringLiteral("casa"))).removeRecursively();
        QDir(d.filePath(QStringLiteral("sistema"))).removeRecursively();
        if (*c.instalada) {
            const QString entrada = d.filePath(QString::fromUtf8(c.instalada));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(entrada).path()));
            EscribeBytes(entrada, "[Desktop Entry]\nType=Application\nExec=true %f\n");
        }
        const VariableDePrueba defecto("DEFECTO_PRUEBA", c.defecto);
        EXPECT_EQ(HayProgramaPara(hoja), c.hay) << c.defecto << " " << c.instalada;
    }
}

}  // namespace prueba_escritorio_test
