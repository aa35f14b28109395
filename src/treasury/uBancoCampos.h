#pragma once
// The bank record (AUGC0901) as the register, its checks, its field formatting and its code help see it: the
// columns with their captions and lists, and which bank a record is for its slip and remittance settings.
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace banco {

// ---------------------------------------------------------------- the columns
enum class Pagina { Cadastro, CnabOutros, Contabil, Boleto, ConfigBoleto, ConfigCnab, Topo };
enum class Tipo { Texto, Real, Inteiro, Pequeno };
// How a list's chosen item becomes the stored value.
enum class Gravacao {
    Digitado,            // no list: what is typed
    PrimeiroCaractere,   // a one-character column: the item's first character
    TextoInteiro,        // the whole item text (the slip model, the state)
    AntesDoHifen,        // the number before the first "-" (the blank item stores 0)
    Marca                // a check box: its checked or unchecked value
};

struct LegendaPagina {
    Pagina pagina;
    const char* legenda;
};

struct ColunaBanco {
    const char* nome;
    Tipo tipo;
    int tamanho;                           // characters of a text column
    std::vector<LegendaPagina> legendas;   // the caption on each page that shows it
    const char* mascara;
    const char* formato;                   // display format
    const char* formatoEdicao;
    int limite;                            // characters the edit takes (0: the column's)
    Gravacao gravacao;
    std::vector<const char*> itens;
    std::vector<const char*> itensConfigCnab;   // items only the "Config CNAB" list adds
    const char* marcado;
    const char* desmarcado;
    const char* dica;
    const char* rotulo;                    // the field's display label, where it differs from the captions
};

struct AssuntoContabil {
    const char* grupo;     // "PAG" or "REC"
    const char* assunto;
    const char* legenda;
};

// Every column the register edits: identification, slip and remittance settings, then the accounting columns
// (account, counter-account and history of each subject, and the payments' general counter-account), then the
// two the window does not show.
const std::vector<ColunaBanco>& ColunasBanco();
const ColunaBanco* ColunaDe(const QString& nome);
const std::vector<AssuntoContabil>& AssuntosContabeis();
// The value a list item stores in its column.
QVariant CodigoDoItem(const ColunaBanco& c, const QString& item);
// The items a column's list offers on a page.
QStringList ItensDaPagina(const ColunaBanco& c, Pagina p);

// ---------------------------------------------------------------- which bank a record is
enum class Banco { Santander, CaixaSIGCB, CaixaSICOB, BB, Banrisul, Itau, Bradesco, HSBC, Sicredi, Unicred, Sicoob,
                   CECRED };

struct IdentidadeBanco {
    Banco banco;
    const char* modelo;           // BCBOLETOAUTORIZADO
    QStringList numeros;          // BCNUMERO
};
const std::vector<IdentidadeBanco>& BancosIdentificados();

// The column as the checks read it: "" for null, numbers as a pt-BR station writes them ("2,5").
QString Texto(const db::DataSet& ds, const QString& coluna);
// Exact text comparisons, no trimming, no reading as numbers.
bool EhModelo(const db::DataSet& ds, Banco b);
bool EhNumero(const db::DataSet& ds, Banco b);
bool EhModeloENumero(const db::DataSet& ds, Banco b);
QString Layout(const db::DataSet& ds);   // BCCNABLAYOUT: "0" CNAB 240, "1" CNAB 400, "2" CNAB 400 with message
// A text read as a whole number (an optional sign and digits), or the fallback.
qint64 InteiroOu(const QString& texto, qint64 seNaoNumero);

const std::vector<ColunaBanco>& ColunasIdentificacaoBoletoCnab();

} // namespace banco
