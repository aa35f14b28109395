// Every code domain of RetornaSituacaoEquivalente, as one table of data (AUGC72ID fallbacks included).
#include "BancoShared.h"
#include "shared/uGlobal.h"
#include <set>
#include <QString>
#include <QStringList>

namespace {

// Compares RetornaSituacaoEquivalente with a table of domain, code and expected text, and checks
// that every domain the library lists has at least one row in it. A row is plain data, so a new
// code needs only a new line in the table. The database fixture is needed because some texts come
// from a table and not from the program. Separate tests without a database show what remains when
// no connection exists, and pin the constant lists that the screens offer.
struct CasoDominio { const char* dominio; const char* codigo; const char* esperado; };

// Texts are compared to the last blank, so the uneven spacing in some of them is part of the
// expected result. An unknown code gives an empty text in some domains (SIMNAO "X") and the code
// itself in others (CRTIPO "YY"), so the rule has to be checked domain by domain. Blanks around a
// code are ignored in CRTIPO: "2 " and " A" find their texts. In CRSITUACAO an empty code and a
// blank both mean open.
const CasoDominio casos[] = {
    {"SIMNAO", "S", "Sim"}, {"simnao", "N", "Não"}, {"SIMNAO", "", ""}, {"SIMNAO", "X", ""},
    {"SIMNAOOUTROS", "S", "Sim"}, {"SIMNAOOUTROS", "N", "Não"}, {"SIMNAOOUTROS", "T", "T"},
    {"DIASEMANA", "1", "1 - Domingo"}, {"DIASEMANA", "3", "3 - Terça"}, {"DIASEMANA", "7", "7 - Sábado"},
    {"DIASEMANA", "D", "D - Dia Útil"}, {"DIASEMANA", "8", ""},
    {"FRETE", "1", "1 - Contratação do Frete por Conta do Remetente (CIF)"},
    {"FRETE", "2", "2 - Contratação do Frete por Conta do Destinatário (FOB)"},
    {"FRETE", "4", "4 - Sem Ocorrência de Transporte"},
    {"FRETE", "6", "6 - Transporte Próprio por Conta do Destinatário"}, {"FRETE", "9", ""},
    {"FRETESEFAZ", "0", "0 - Contratação do Frete por Conta do Remetente (CIF)"},
    {"FRETESEFAZ", "9", "9 - Sem Ocorrência de Transporte"}, {"FRETESEFAZ", "5", ""},
    {"CIFFOB", "1", "1 - CIF"}, {"CIFFOB", "2", "2 - FOB"}, {"CIFFOB", "3", ""},
    {"CRTIPO", "1", "1 - Carnê"}, {"CRTIPO", "2 ", "2 - Duplicata/Boleto"}, {"CRTIPO", "9", "9 - CEntrega"},
    {"CRTIPO", " A", "A - Duplicata Descontada"}, {"CRTIPO", "CA", "CA -Cheque à Vista"},
    {"CRTIPO", "Z", "Z - Cartão BNDES"}, {"CRTIPO", "XX", "XX - Cheque Especial"}, {"CRTIPO", "YY", "YY"},
    {"CRTIPO", "", ""},
    {"CPTIPO", "A", "A - Em Carteira"}, {"CPTIPO", "C", "C - Cheque pré-datado"}, {"CPTIPO", "X", "X - Protestado"},
    {"CPTIPO", "W", "W - Adiantamento Salarial"}, {"CPTIPO", "K", "K"},
    {"CRSITUACAO", " ", "   - Aberta"}, {"CRSITUACAO", "", "   - Aberta"}, {"CRSITUACAO", "*", "*  -  Paga"},
    {"CRSITUACAO", "P", "P  - Paga parcialmente em andamento"}, {"CRSITUACAO", "#", "#  - Paga parcialmente"},
    {"CRSITUACAO", "C", "C  - Crédito"}, {"CRSITUACAO", "V", "V - Provisão"}, {"CRSITUACAO", "E", "E - Estorno"},
    {"CRSITUACAO", "D", "D - Devolução"}, {"CRSITUACAO", "Q", "Q"},
    {"CPSITUACAO", "", "   - Aberta"}, {"CPSITUACAO", "*", "*  -  Paga"}, {"CPSITUACAO", "V", "V - Provisão"},
    {"CPSITUACAO", "Q", ""},
    {"TIPOTRIBUTO", "T", "T - Tributado"}, {"TIPOTRIBUTO", "F", "F - Substituição Tributária"},
    {"TIPOTRIBUTO", "N", "N - Não Tributada"}, {"TIPOTRIBUTO", "Z", ""},
    {"ORIGEMFISCAL", "0", "0 - Nacional, exceto as indicadas nos códigos 3 a 5"},
    {"ORIGEMFISCAL", "8", "8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%"},
    {"ORIGEMFISCAL", "9", ""},
    {"SITUACAOTRIBUTARIA", "00", "00 - Tributada integralmente"}, {"SITUACAOTRIBUTARIA", "41", "41 - Não tributada"},
    {"SITUACAOTRIBUTARIA", "90", "90 - Outras"}, {"SITUACAOTRIBUTARIA", "99", ""},
    {"CALCULODESTACADO", "N", "N - Nenhum"}, {"CALCULODESTACADO", "L", "L - Apurar no Livro Fiscal"},
    {"CALCULODESTACADO", "X", ""},
    {"STATUSVEICULO", "D", "Disponível"}, {"STATUSVEICULO", "E", "Em Uso"}, {"STATUSVEICULO", "M", "Em Manutenção"},
    {"STATUSVEICULO", "Q", ""},
    {"CLIENTEPAGAMENTO", "B", "B - Boleto"}, {"CLIENTEPAGAMENTO", "R", "R - Em espécie(Real)"},
    {"CLIENTEPAGAMENTO", "T", "T - Depósito em Carteira"}, {"CLIENTEPAGAMENTO", "K", "K"},
    {"TIPOCLIENTE", "1", "1 - Bom Pagador"}, {"TIPOCLIENTE", "I", "I - Irrecuperável"},
    {"TIPOCLIENTE", "Q", "Q - Cliente Quadro"}, {"TIPOCLIENTE", "W", "W"}, {"TIPOCLIENTE", "", ""},
    {"SEXO", "M", "Masculino"}, {"SEXO", "F", "Feminino"}, {"SEXO", "X", ""},
    {"FTIPO", "F", "F - Fornecedor"}, {"FTIPO", "Z", "Z - Pós-Venda"}, {"FTIPO", "Q", "Q - Quadro"},
    {"FTIPO", "J", "J"},
    {"TIPOFORNECEDOR", "1", "1 - Bom Fornecedor"}, {"TIPOFORNECEDOR", "Z", "Z - Cliente"}, {"TIPOFORNECEDOR", "9", "9"},
    {"DIRETOINDIRETO", "D", "Direto"}, {"DIRETOINDIRETO", "I", "Indireto"}, {"DIRETOINDIRETO", "X", ""},
    {"MODOPROCURAOPERACAO", "I", "Cod_op ; Cod_natureza ; DESC_OP_NF"},
    {"MODOPROCURAOPERACAO", "D", "DESC_OP_NF ; Cod_op ; Cod_natureza  "},
    {"MODOPROCURAOPERACAO", "C", "Cod_natureza ; DESC_OP_NF"},
    {"DOMINIOINEXISTENTE", "S", ""},
};

} // namespace

class Dominios : public BancoShared {};

TEST_F(Dominios, CadaCodigoDeCadaDominio)
{
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong code; the quotes
    // around the code in the failure text make an empty or blank one visible.
    for (const CasoDominio& c : casos)
        EXPECT_EQ(RetornaSituacaoEquivalente(QString::fromUtf8(c.codigo), QString::fromUtf8(c.dominio)),
                  QString::fromUtf8(c.esperado))
            << c.dominio << " / '" << c.codigo << "'";
}

TEST_F(Dominios, ATabelaCobreTodosOsDominios)
{
    std::set<QString> testados;
    // Folded to upper case because the table also asks for "simnao", to show that the domain's
    // case does not matter.
    for (const CasoDominio& c : casos)
        testados.insert(QString::fromUtf8(c.dominio).toUpper());
    // Checked in this direction only: the table may name domains that the library lacks, as
    // DOMINIOINEXISTENTE does on purpose.
    for (const QString& d : DominiosSituacao())
        EXPECT_TRUE(testados.count(d)) << d.toStdString();
}

// A plain TEST, so no fixture connects a database. "XX" then comes back as the bare code, while
// the table above expects "XX - Cheque Especial" from the same call with a connection. "S" in
// SIMNAO needs no lookup and gives the same text either way.
TEST(DominiosSemBanco, SemConexaoORetornoCaiParaOCodigo)
{
    EXPECT_EQ(RetornaSituacaoEquivalente("XX", "CRTIPO"), "XX");
    EXPECT_EQ(RetornaSituacaoEquivalente("S", "SIMNAO"), "Sim");
}

// Sizes and first entries are fixed here so that an entry lost or added by accident is noticed;
// whoever extends a list on purpose must change the number too.
TEST(Listas, ConstantesDoSistema)
{
    EXPECT_EQ(sTipoFornecedor.size(), 22);
    EXPECT_EQ(sTipoFornecedor.first(), "B - Fabricante");
    EXPECT_EQ(sClienteClassificacao.size(), 14);
    // The leading blank belongs to the entry; code that compares or cuts this text has to allow
    // for it.
    EXPECT_EQ(sClienteClassificacao.first(), " 1 - Bom Pagador");
    EXPECT_EQ(sFornecedorClassificacao.size(), 11);
    // The 26 states and the Federal District.
    EXPECT_EQ(sUF.size(), 27);
    // The whole list is compared, order included, so moving an entry fails as well as removing
    // one.
    EXPECT_EQ(Impostos, (QStringList{"ISS", "IPI", "ICMS", "PIS", "COFINS", "ST", "IR", "CSLL"}));
    EXPECT_EQ(CFOPDevolucao.size(), 77);
    EXPECT_EQ(sModelosNFPermitidos.size(), 30);
}
