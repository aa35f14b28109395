#pragma once
// The interchange files of trading partners: fixed-width records built in memory from tables of fields and
// saved only when the whole run succeeded.
#include <QString>
#include <QVariant>
#include <vector>

namespace db { class DataSet; }

// One field of a record. tipo: 't' text cut or padded right, 'n' a whole number zero-filled (no sign or point),
// 'v' a value ×100 to the nearest unit zero-filled, 'f' written as given.
struct CampoRegistro {
    QVariant conteudo;
    int largura;
    char tipo;
};
QString MontaRegistro(const std::vector<CampoRegistro>& campos);

// A file name without the characters a folder or a file system would read otherwise.
QString NomeArquivoSeguro(const QString& nome);
// The output folder typed in "Pasta" (the program folder when empty), ending with a separator.
QString PastaSaida(const QString& pasta);

// The stock levels of the products with stock for the company's supplier code (the group list or range of the
// billing window), with the date of the last update the user gives; the file's path, "" when nothing was written.
QString GerarArquivoNiveisEstoque(const QString& condicaoGrupo);
// The invoice file of a bus-body maker from the billing selection: Marcopolo 2.2, 2.3 or Comil/Mascarello;
// the file's path.
enum class LeiauteNotaParceiro { Marcopolo22, Marcopolo23, Comil };
QString GerarArquivoNotaFiscalParceiro(db::DataSet& selecao, LeiauteNotaParceiro leiaute,
                                       const QString& codigoFornecedor, const QString& pasta);

// The Marcopolo label file of the selection: one label per item, or up to ten; the file's path.
QString GerarArquivoCliente(db::DataSet& selecao, bool umaEtiqueta, const QString& pasta);

// The BussCar invoice file of the selection (document and item rows of the billing selection) in the folder
// (blank: the program folder); the file's path.
QString GerarArquivoClienteBussCar(db::DataSet& selecao, const QString& pasta);
