#pragma once
// The instalment text of the pre-printed invoice: the 34 layouts of layout line 205 composing number,
// sequence, due date and value of every instalment, and the rules that print a cash-sale text instead.
#include <QDate>
#include <QString>
#include <vector>

struct ParcelaFatura {
    QString numero;          // numero_documento (or the order number)
    QString sequencia;
    QDate vencimento;
    double valor = 0;
};

struct OpcoesFatura {
    int layout = 0;               // layout line 205
    bool legendas = true;         // layout line 135 not "Não": "Vcto.: " and "Valor R$ " in layout 0
    bool separadorLargo = false;  // the label 2200 wide: 55 blanks between the pieces of layout 0
    bool vendaVista = false;      // TIPO_OP "1" (layout 33 prints its first instalment as "À Vista")
    QString codigoDestinatario, nomeDestinatario;   // layout 8
    QString numeroNota;                             // layout 28
};

// The text the layout composes from the instalments (any layout outside 1-33 composes as 0).
QString ComporTextoFatura(const std::vector<ParcelaFatura>& parcelas, const OpcoesFatura& opcoes);

// What the document says before any instalment is read.
struct DocumentoFatura {
    QString tipoOperacao;         // TIPO_OP
    QString modo;                 // MEMODO ("C" complementary)
    bool entrada = false;         // an entry operation
    QString linha231;             // the cash-sale text
    QString linha237;             // "Parcelas de Devolução" prints the instalments of a return exit
    QString linha278;             // "Ocultar CR em NF Complementar"
    QString linha294;             // "Sim": card sales print as cash sales
};

// The text printed without reading instalments (two blanks, a cash-sale text), or false when the
// instalments are to be read.
bool TextoFaturaSemParcelas(const DocumentoFatura& d, const OpcoesFatura& opcoes, QString& texto);
// The whole text: the rules above, then the instalments found (none: the cash-sale rule) composed.
QString TextoFatura(const DocumentoFatura& d, const std::vector<ParcelaFatura>& parcelas, const OpcoesFatura& opcoes);

// The payee field: code + "-" + name + "  -  Valor Total: " + the document total.
QString TextoIdentificacaoRecebedor(const QString& codigo, const QString& nome, double totalDocumento);
// The billing address: with a prefix (layout line 233) prefix + " " + address + " - " + district + " - Cep: " + CEP
// + " - " + city + "/" + state, without one address + " - " + district + " - Cep: " + CEP; "" for a blank address
// (the field's own text then prints).
QString TextoEnderecoCobranca(const QString& prefixo, const QString& endereco, const QString& bairro,
                              const QString& cep, const QString& cidade, const QString& estado);
// The billing city, "/" and the state when there is one.
QString TextoCidadeCobranca(const QString& cidade, const QString& estado);
// The payment condition as stored, "CHEQUE " in front for a cheque sale (TIPO_OP "4") under layout line 237 "Sim".
QString TextoCondicaoPagamento(const QString& descricao, const QString& tipoOperacao, const QString& linha237);
