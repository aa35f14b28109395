#pragma once
// Who holds attachments to the database in use, asked through a private attachment of the logged-in user.
#include <QString>

// The attachments of ordinary users less this routine's own; each name not yet a line of Lista is appended
// after a carriage return and a line feed. On any failure: 0, Lista untouched, the reason on stderr only.
int RetornarNumeroUsuariosConectados(QString& Lista);
// True when the user holds three attachments or more (false on any failure).
bool UsuarioConectado(const QString& Usuario);

extern "C" {
// The same for the sibling packages.
__attribute__((visibility("default"))) bool UsuarioConectado(const char* usuario);
}
