// The FEBRABAN CNAB 240 title kinds and remittance movements, one row per code with the banks that list it,
// and the written form of each bank's list.
#include "treasury/uBancoAjudaCodigos.h"
#include <vector>

namespace banco {

namespace {

// Turns two constant code tables into eight ready-to-show lists and puts them into a hash owned by
// the caller. Each table holds one row per code, and its bank columns decide which banks list that
// code: a flag for title kinds, a text or null pointer for movements. One pass over each table
// fills four lists side by side, so their lines follow row order. Nothing is kept between calls;
// the tables are read-only and the code width comes from one small helper.
struct bcoEspecie240 {
    int codigo;
    const char* sigla;
    const char* nome;
    bool sigcb, sicob, bb, sicoob;
};

// Row order is line order in each list. Codes 1 to 22 and 99 are flagged for the four banks, 23 to
// 25 for three of them, and 26 to 31 for bb alone, which gives 26 lines for sigcb, 23 for sicob,
// 32 for bb and 26 for sicoob. An empty abbreviation is tolerable only where the bank's form
// leaves it out.
const bcoEspecie240 bcoEspecies240[] = {
    {1, "CH", "Cheque", true, true, true, true},
    {2, "DM", "Duplicata Mercantil", true, true, true, true},
    {3, "DMI", "Duplicata Mercantil p/ Indicação", true, true, true, true},
    {4, "DS", "Duplicata de Serviço", true, true, true, true},
    {5, "DSI", "Duplicata de Serviço p/ Indicação", true, true, true, true},
    {6, "DR", "Duplicata Rural", true, true, true, true},
    {7, "LC", "Letra de Câmbio", true, true, true, true},
    {8, "NCC", "Nota de Crédito Comercial", true, true, true, true},
    {9, "NCE", "Nota de Crédito a Exportação", true, true, true, true},
    {10, "NCI", "Nota de Crédito Industrial", true, true, true, true},
    {11, "NCR", "Nota de Crédito Rural", true, true, true, true},
    {12, "NP", "Nota Promissória", true, true, true, true},
    {13, "NPR", "Nota Promissória Rural", true, true, true, true},
    {14, "TM", "Triplicata Mercantil", true, true, true, true},
    {15, "TS", "Triplicata de Serviço", true, true, true, true},
    {16, "NS", "Nota de Seguro", true, true, true, true},
    {17, "RC", "Recibo", true, true, true, true},
    {18, "FAT", "Fatura", true, true, true, true},
    {19, "ND", "Nota de Débito", true, true, true, true},
    {20, "AP", "Apólice de Seguro", true, true, true, true},
    {21, "ME", "Mensalidade Escolar", true, true, true, true},
    {22, "PC", "Parcela de Consórcio", true, true, true, true},
    {23, "NF", "Nota Fiscal", true, false, true, true},
    {24, "DD", "Documento de Dívida", true, false, true, true},
    {25, "CPR", "Cédula de Produto Rural", true, false, true, true},
    {26, "", "Warrant", false, false, true, false},
    {27, "", "Dívida Ativa de Estado", false, false, true, false},
    {28, "", "Dívida Ativa de Município", false, false, true, false},
    {29, "", "Dívida Ativa da União", false, false, true, false},
    {30, "", "Encargos condominiais", false, false, true, false},
    {31, "CC", "Cartão de Crédito", false, false, true, false},
    {99, "OU", "Outros", true, true, true, true},
};

// Holds a text per bank instead of a flag because the wording can differ for one code: 40 is
// "Serviços" in one column and "Alteração de Carteira" in another. A null pointer means that the
// bank does not list the code.
struct bcoMovimento240 {
    int codigo;
    const char* sigcb;
    const char* sicob;
    const char* bb;
    const char* unicred;
};

// Codes have gaps (25 to 29, 32 and 39 are absent), so a row's index says nothing about its code.
// The four texts must stay in field order, since a swapped pair would compile and show under the
// other bank.
const bcoMovimento240 bcoMovimentos240[] = {
    {1, "Entrada de Título", "Entrada de Títulos", "Entrada de Títulos", "Entrada de Títulos"},
    {2, "Pedido de Baixa", "Pedido de Baixa", "Pedido de Baixa", "Pedido de Baixa"},
    {3, nullptr, nullptr, "Protesto para Fins Falimentares", nullptr},
    {4, "Concessão de Abatimento", "Concessão de Abatimento", "Concessão de Abatimento", "Concessão de Abatimento"},
    {5, "Cancelamento de Abatimento", "Cancelamento de Abatimento", "Cancelamento de Abatimento",
     "Cancelamento de Abatimento"},
    {6, "Alteração de Vencimento", "Alteração de Vencimento", "Alteração de Vencimento", "Alteração de Vencimento"},
    {7, "Concessão de Desconto", "Concessão de Desconto", "Concessão de Desconto", nullptr},
    {8, "Cancelamento de Desconto", "Cancelamento de Desconto", "Cancelamento de Desconto", nullptr},
    {9, "Protestar (transferir de Devolução para Protesto)", "Protestar", "Protestar", "Protestar"},
    {10, "Sustar Protesto e Baixar Título", "Sustar Protesto e Baixar Título", "Sustar Protesto e Baixar Título",
     "Sustar Protesto e Baixar Título"},
    {11, "Sustar Protesto e Manter em Carteira", nullptr, "Sustar Protesto e Manter em Carteira",
     "Sustar Protesto e Manter em Carteira"},
    {12, "Alteração de Juros de Mora", nullptr, "Alteração de Juros de Mora", nullptr},
    {13, "Dispensar Cobrança de Juros de Mora", nullptr, "Dispensar Cobrança de Juros de Mora", nullptr},
    {14, "Alteração de Valor/Percentual de Multa", nullptr, "Alteração de Valor/Percentual de Multa", nullptr},
    {15, "Dispensar Cobrança de Multa", nullptr, "Dispensar Cobrança de Multa", nullptr},
    {16, "Alteração do Valor de Desconto", nullptr, "Alteração de Valor/Data de Desconto", nullptr},
    {17, "Não conceder Desconto", nullptr, "Não conceder Desconto", nullptr},
    {18, "Alteração do Valor de Abatimento", nullptr, "Alteração do Valor de Abatimento", nullptr},
    {19, nullptr, nullptr, "Prazo Limite de Recebimento - Alterar", nullptr},
    {20, nullptr, nullptr, "Prazo Limite de Recebimento - Dispensar", nullptr},
    {21, nullptr, nullptr, "Alterar número do título dado pelo cedente", nullptr},
    {22, nullptr, nullptr, "Alterar número controle do Participante", "Alterar número controle do Participante"},
    {23, nullptr, nullptr, "Alterar dados do Sacado", "Alterar dados do Pagador"},
    {24, nullptr, nullptr, "Alterar dados do Sacador/Avalista", nullptr},
    {30, nullptr, nullptr, "Recusa da Alegação do Sacado", nullptr},
    {31, "Alteração de Outros Dados", "Alteração de Outros Dados", "Alteração de Outros Dados",
     "Alteração de Outros Dados"},
    {33, "Alteração dos Dados do Rateio de Crédito", nullptr, "Alteração dos Dados do Rateio de Crédito", nullptr},
    {34, "Pedido de Cancelamento dos Dados do Rateio de Crédito", nullptr,
     "Pedido de Cancelamento dos Dados do Rateio de Crédito", nullptr},
    {35, nullptr, nullptr, "Pedido de Desagendamento do Débito Automático", nullptr},
    {36, "Inclusão no Banco de Sacados", nullptr, nullptr, nullptr},
    {37, "Alteração no Banco de Sacados", nullptr, nullptr, nullptr},
    {38, "Exclusão no Banco de Sacados", nullptr, nullptr, nullptr},
    {40, "Serviços", nullptr, "Alteração de Carteira", nullptr},
    {41, nullptr, nullptr, "Cancelar protesto", "Cancelar protesto"},
    {42, nullptr, nullptr, "Alteração de Espécie de Título", nullptr},
    {43, nullptr, nullptr, "Transferência de carteira/modalidade de cobrança", nullptr},
    {44, nullptr, nullptr, "Alteração de contrato de cobrança", nullptr},
    {45, nullptr, nullptr, "Negativação Sem Protesto", nullptr},
    {46, nullptr, nullptr, "Solicitação de Baixa de Título Negativado Sem Protesto", nullptr},
};

// Pads to at least two digits with zeros: 1 gives "01" and 31 stays "31". Two is a minimum width,
// so a three-digit code would come out whole.
QString bcoDois(int c) { return QString("%1").arg(c, 2, 10, QChar('0')); }

} // namespace

// Adds to the hash it is given and leaves other keys alone; a key already present gets its value
// replaced.
void AcrescentaListasCnab240(QHash<QString, QStringList>& listas)
{
    QStringList sigcb, sicob, bb, sicoob;
    for (const bcoEspecie240& e : bcoEspecies240) {
        const QString sigla = QString::fromUtf8(e.sigla), nome = QString::fromUtf8(e.nome);
        // Gives "01(CH) - Cheque" for code 1.
        if (e.sigcb)
            sigcb << bcoDois(e.codigo) + "(" + sigla + ") - " + nome;
        // Gives "01 CH Cheque", with blanks as the only separators.
        if (e.sicob)
            sicob << bcoDois(e.codigo) + " " + sigla + " " + nome;
        // The range test stops at 30, so 31 keeps its abbreviation: "31 CC Cartão de Crédito".
        // Code 25 has one in the table but is written "25 Cédula de Produto Rural".
        if (e.bb)   // the bank's list gives no abbreviation from 25 on, nor for 99
            bb << ((e.codigo >= 25 && e.codigo <= 30) || e.codigo == 99 ? bcoDois(e.codigo) + " " + nome
                                                                        : bcoDois(e.codigo) + " " + sigla + " " + nome);
        // This form does not pad, so code 1 gives "1 - CH Cheque". Codes 25 and 99 drop the
        // abbreviation, and 25 also ends in a blank.
        if (e.sicoob)
            sicoob << (e.codigo == 25   ? QString("25 - ") + nome + " "
                       : e.codigo == 99 ? QString("99 - ") + nome
                                        : QString::number(e.codigo) + " - " + sigla + " " + nome);
    }
    listas.insert("titulos240.sigcb", sigcb);
    listas.insert("titulos240.sicob", sicob);
    listas.insert("titulos240.bb", bb);
    listas.insert("titulos240.sicoob", sicoob);

    QStringList mSigcb, mSicob, mBb, mUnicred;
    for (const bcoMovimento240& m : bcoMovimentos240) {
        const QString c = bcoDois(m.codigo);
        // The null test keeps the code out of this bank's list; without it the line would be a
        // code with no text, such as "03 - ".
        if (m.sigcb)
            mSigcb << c + " - " + QString::fromUtf8(m.sigcb);
        if (m.sicob)
            mSicob << c + " " + QString::fromUtf8(m.sicob);
        if (m.bb)
            mBb << c + " " + QString::fromUtf8(m.bb);
        // Same code, third separator: "22 = Alterar número controle do Participante", while bb has
        // a blank there.
        if (m.unicred)
            mUnicred << c + " = " + QString::fromUtf8(m.unicred);
    }
    // The prefix is "movimentos240.", distinct from the "movimentos." keys of the literal lists,
    // so neither set overwrites the other.
    listas.insert("movimentos240.sigcb", mSigcb);
    listas.insert("movimentos240.sicob", mSicob);
    listas.insert("movimentos240.bb", mBb);
    listas.insert("movimentos240.unicred", mUnicred);
}

} // namespace banco
