#include "core/texto.h"

#include <limits>

namespace {

using DatosFila = QTypedArrayData<char16_t>;

} // namespace

char16_t* TextoFila::Prepara(char16_t* donde, QArrayData* cabecera, qsizetype n) noexcept
{
    char16_t* c = donde + kPrefijo;
    const Cabeza p{quint32(n), quint32(reinterpret_cast<char*>(c) - reinterpret_cast<char*>(cabecera))};
    std::memcpy(donde, &p, sizeof p);
    return c;
}

TextoFila::TextoFila(qsizetype n, Qt::Initialization)
{
    Q_ASSERT(n > 0);
    // The prefix counts in 32 bits (a file's string holds at most 32767).
    if (n > qsizetype(std::numeric_limits<quint32>::max()) - Ocupa(0))
        qBadAlloc();
    auto [cabecera, datos] = DatosFila::allocate(Ocupa(n));
    Q_CHECK_PTR(cabecera);
    char16_t* c = Prepara(datos, cabecera, n);
    c[n] = u'\0';
    c_ = c;
}

TextoFila::TextoFila(QStringView s)
{
    if (s.isEmpty())
        return;
    TextoFila t(s.size(), Qt::Uninitialized);
    std::memcpy(t.Escribe(), s.utf16(), size_t(s.size()) * sizeof(char16_t));
    swap(t);
}

TextoFila::operator QString() const
{
    if (!c_)
        return QString();
    QArrayData* cabecera = Cabecera();
    cabecera->ref();
    return QString(QString::DataPointer(static_cast<DatosFila*>(cabecera), const_cast<char16_t*>(c_), size()));
}

namespace {

// The batch alive on this thread, if any.
thread_local LoteTextosFila* loteDelHilo = nullptr;

} // namespace

void TextoFila::Suelta() noexcept
{
    QArrayData* cabecera = Cabecera();
    if (loteDelHilo) {
        loteDelHilo->Anota(cabecera);
        return;
    }
    if (!cabecera->deref())
        DatosFila::deallocate(cabecera);
}

LoteTextosFila::LoteTextosFila() noexcept : activo_(!loteDelHilo)
{
    if (activo_)
        loteDelHilo = this;
}

LoteTextosFila::~LoteTextosFila()
{
    if (!activo_)
        return;
    loteDelHilo = nullptr;
    for (const Pendiente& p : pendientes_)
        Devuelve(p);
}

void LoteTextosFila::Devuelve(const Pendiente& p) noexcept
{
    if (p.cabecera && p.cabecera->ref_.fetchAndSubOrdered(p.referencias) == p.referencias)
        DatosFila::deallocate(static_cast<DatosFila*>(p.cabecera));
}
