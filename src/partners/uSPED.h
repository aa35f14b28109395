#pragma once
// The register checks of the digital fiscal bookkeeping (UGSPED "C"): each answers the messages found, each
// preceded by a line break, or an empty text. A check that cannot run reports the error and answers
// "Não foi possível validar o cadastro: " with the reason, so that the post is refused.
#include <QString>
#include <QVariant>

namespace db { class DataSet; }

// quCliente or quPrestador (by the dataset's name); any other or a closed dataset: empty.
QString SPEDValidaCadastroParticipante(db::DataSet& ds);
QString SPEDValidaCadastroCidadesIBGE(const QString& cidade);
// The unit of that description already registered; `codigoEditado` (UNMED.CODIGO of the row being edited,
// null for a new unit) is left out of the count.
QString SPEDValidaCadastroUnidadesMedida(const QString& descricao, const QVariant& codigoEditado = {});
QString SPEDValidaCadastroProdutos(db::DataSet& ds);
QString SPEDValidaCadastroOperacoes(db::DataSet& ds);
// The words the windows offer in place of a state registration ("ISENTO", "NÃO CONTRIBUINTE"), whatever their
// case and spacing: no number to check.
bool PalavraNoLugarDaInscricao(const QString& inscricao);
