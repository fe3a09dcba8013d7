#pragma once
// Passwords of the users file are kept as salted slow hashes (Argon2id, in
// libsodium's text form), never as typed. The hash text goes into the same
// String items of "Version.ver" that held the typed password, so the file
// layout does not change. Files from the old program still hold clear text:
// such a value is replaced by its hash as soon as the file is read at start.

#include <QString>

struct Modelo;

// The hash text of a password ("$argon2id$..."), or "" when it could not be
// made (libsodium unusable or out of memory).
QString CifraContrasena(const QString& clara);

// True when a stored value is a hash rather than a password kept as typed.
bool EsContrasenaCifrada(const QString& guardada);

// True when `tecleada` is the password that `guardada` stands for: a hash is
// verified, clear text from the old program is compared exactly, in constant
// time. An empty password never matches anything.
bool CompruebaContrasena(const QString& guardada, const QString& tecleada);

// Replaces every password still kept as typed in the users table by its hash,
// and makes each row's repeated password equal to its password so that no
// clear text is left in either column. True when any row changed.
bool CifraContrasenasClaras(Modelo& m);

// At start, as soon as the users file is read: every password an older
// installation kept as typed becomes its hash and the last login's password
// is dropped, and the file is written at once when anything changed, so no
// clear text stays on disk whether or not a login follows.
void CifraUsuariosAlArrancar(Modelo& m);
