#pragma once
// The code-help labels of the bank settings pages: a click lists the codes the record's bank accepts for the
// field beside the label. Nothing is written.
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace banco {

struct CaixaAjuda {
    QString texto;
    bool extenso = false;   // shown in the long-text window under the heading
    QString cabecalho;
};

// "Opções do Banco " + title + ":" + CR, then CR, six blanks and each line.
QString Monta_Aviso(const QString& titulo, const QStringList& linhas);
// The boxes the handler shows for the record, in order (none when nothing applies).
std::vector<CaixaAjuda> AjudaDoCampo(const db::DataSet& ds, const QString& handler);
void MostraAjuda(const db::DataSet& ds, const QString& handler);
// The handlers of the labels, by label name.
QStringList HandlersAjuda();

} // namespace banco

// Binds the help labels of the bank register (hand cursor, click) to the record of quBanco.
void LigaAjudaBanco(QWidget& form);
