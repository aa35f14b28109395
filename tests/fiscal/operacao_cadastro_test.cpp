// The fiscal operation register as it is typed and shown: the direction and the picker text, the CFOP typed
// with the book's description offered, the audit of a save, the entry operations' list and the switch
// columns' texts (and back).
#include "DocumentoRegras.h"
#include "platform/db/Errors.h"
#include <QString>

namespace operacao_cadastro {

class CadastroOperacao : public DocumentoRegras {
protected:
    db::Query& O() { return Fiscal().quOperacao; }
    void Posiciona(int codigo)
    {
        if (O().Active())
            O().Close();
        O().Open();
        ASSERT_TRUE(O().Locate("COD_OP", QString::number(codigo)));
    }
};

TEST_F(CadastroOperacao, DirecaoPeloTipo)
{
    Operacao(21, "TIPO_OP = 'C'");
    Operacao(22, "TIPO_OP = 'D'");
    Operacao(23, "TIPO_OP = null");
    Operacao(24, "TIPO_OP = '0'");
    for (const auto& [codigo, direcao] : {std::pair{21, "Saída"}, std::pair{22, "Entrada"}, std::pair{23, ""},
                                         std::pair{24, "Entrada"}, std::pair{1, "Saída"}}) {
        Posiciona(codigo);
        EXPECT_EQ(O().FieldByName("EntradaSaida").AsString(), direcao) << codigo;
    }
}

TEST_F(CadastroOperacao, TextoDoSeletorPeloModo)
{
    Operacao(12, "COD_NATUREZA = '05102', DESC_OP_NF = 'VENDA'");
    Empresa("MODOPROCURAOPERACAO = 'I'");
    Posiciona(12);
    EXPECT_EQ(O().FieldByName("Descricao").AsString(), "12   -05102-VENDA");
    Empresa("MODOPROCURAOPERACAO = 'D'");
    Posiciona(12);
    EXPECT_EQ(O().FieldByName("Descricao").AsString(), QString("VENDA").leftJustified(45, ' ') + "-12   -05102");
    Empresa("MODOPROCURAOPERACAO = 'X'");
    Posiciona(12);
    EXPECT_EQ(O().FieldByName("Descricao").AsString(), "VENDA");
}

// A CFOP with a letter keeps the old one; one of the book's register offers its description.
TEST_F(CadastroOperacao, CfopDigitadoOfereceDescricaoDoLivro)
{
    Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('6102', 'S', 'VENDA FORA')");
    Posiciona(1);
    O().Edit();
    O().FieldByName("COD_NATUREZA").SetText("61O2");
    EXPECT_EQ(tela->LastMessage(), "Valor do Campo Deve Ser um Número Inteiro");
    EXPECT_EQ(O().FieldByName("COD_NATUREZA").AsString(), "5102");
    O().FieldByName("COD_NATUREZA").SetText("6108");   // not in the book's register: nothing asked
    EXPECT_EQ(O().FieldByName("COD_NATUREZA").AsString(), "6108");
    O().FieldByName("DESC_OP_NF").SetAsString("ANTES");
    tela->AnswerQuestion("Não", "Deseja carregar descrição do cadastro de CFOP do livro fiscal?");
    O().FieldByName("COD_NATUREZA").SetText("6102");
    EXPECT_EQ(O().FieldByName("DESC_OP_NF").AsString(), "ANTES");
    tela->AnswerQuestion("Sim", "Deseja carregar descrição do cadastro de CFOP do livro fiscal?");
    O().FieldByName("COD_NATUREZA").SetText("6102");
    EXPECT_EQ(O().FieldByName("DESC_OP_NF").AsString(), "VENDA FORA");
    EXPECT_EQ(O().FieldByName("DESC_NATUREZA").AsString(), "VENDA FORA");
    EXPECT_EQ(tela->Pending(), 0);
    O().Cancel();
}

TEST_F(CadastroOperacao, GravacaoAuditada)
{
    Executa("update AFVC0901 set ICMS = 18 where COD_OP = 1");   // what the tax situation "00" requires
    Posiciona(1);
    O().Edit();
    O().FieldByName("DESC_OP_NF").SetAsString("VENDA BALCAO");
    try {
        O().Post();
    } catch (const db::EAbort&) {
        FAIL() << tela->MessageTexts().join(" | ").toStdString();
    }
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA = 'AFVC0901' and ACAO = 'Alterou Operacao:1 CFOP:5102' "
                    "and OBSERVACAO = ' Tipo1 - Venda à Vista (-)'")
                  .toInt(),
              1)
        << Valor("select list(ACAO || '|' || OBSERVACAO) from ARQLOG").toString().toStdString();
}

TEST_F(CadastroOperacao, ListaDasOperacoesDeEntrada)
{
    Operacao(30, "TIPO_OP = 'A'");
    Operacao(31, "TIPO_OP = '0'");
    Operacao(32, "TIPO_OP = 'D', OFCUPOMFISCAL = 'I'");   // inactive
    Operacao(33, "TIPO_OP = '9'");
    db::Query& q = Fiscal().quOperacaoEntrada;
    if (q.Active())
        q.Close();
    q.Open();
    QStringList codigos;
    for (q.First(); !q.Eof(); q.Next())
        codigos << q.FieldByName("COD_OP").AsString();
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"30", "31", "5"}));
    EXPECT_EQ(q.FieldByName("COD_NATUREZA").DisplayLabel, "CFOP");
}

// The switch columns shown as text, and the texts that go back.
TEST_F(CadastroOperacao, ChavesMostradasComoTexto)
{
    const struct {
        const char* coluna;
        const char* valor;   // "" = null
        const char* texto;
    } casos[] = {
        {"OFEXCLUIRPEDIDO", "S", "Sim"},
        {"OFCALCAPROXIMP", "N", "Não"},
        {"OFTRIANGULAR", "X", ""},
        {"OFICMSZERO", "T", "Totalizador ICMS/BCI Zero"},
        {"OFICMSZERO", "N", "Não Calcular ICMS"},
        {"OFICMSZERO", "S", "Sim"},
        {"OFSOMARFRETE", "V", "Ver Tipo Frete"},
        {"OFCALCPIS", "L", "L - Apurar no Livro Fiscal"},
        {"OFCALCIRRF", "B", "B - Subtrair Conta do Total"},
        {"VAL_ITEM_IPI", "P", "P - Selo"},
        {"OFICMSFRETE", "A", "Apenas de Substituição"},
        {"OFCALCPISBASE", "R", "R - Com Redução de ICMS"},
        {"OFENQUADRAICMS", "M", "M - Imune"},
        {"OFENQUADRAICMSRED", "O", "O - Outro"},
        {"OFCUPOMFISCAL", "J", "J - Entrada com Documento de Arrecadação Referenciado"},
        {"OFCUPOMFISCAL", "1", "1 - Venda para Entidades de Administração Publica Federal"},
        {"OFTIPOOUTRO", "8", "8 - Outras Saída"},
        {"OFISENTOIE", "", "Nenhum"},
        {"OFGARANTIA", "", "N - Nenhum"},
        {"OFGARANTIA", "F", "F - Subtrair Não Faturados"},
        {"OFREGRAFISCAL", "C", "C - Condição Tributária"},
        {"OFREGRAFILTRO", "P", "Pedido de Venda"},
        {"OFORIGEMDEVOLUCAO", "F", "Fornecedor"},
        {"OFTIPOOPNFE", "2", "2 - Faturamento direto"},
        {"OFICMSSUBSTFE", "", "N - Normal"},
        {"OFICMSSUBSTREDTIPO", "X", "Proporcional"},
        {"OFPERMITECALCCUSTOMEDIO", "B", "Bonificação"},
        {"OFINDINCENTIVO", "2", "2 - Não"},
        {"OFBAIXAROC", "", "Ver Tipo O.P."},
        {"OFOPCOESGERAIS", "4", "4 - Tag vProd não compõe o total da nota(IndTot=0)"},
        {"OFTIPOCALCBASEDIFAL", "2", "2 - Duas Bases"},
        {"OFCALCULARDIFAL", "", ""},
        {"OFCALCULARDIFAL", "2", ""},
        {"OFCALCULARDIFAL", "1", "1 - Sim"},
        {"OFENVGRUPOREPASSEST", "0", "0 - Não"},
        {"OFTIPOCALCISSQN", "1", "1 - Zerar Valor"},
        {"OFGIAOUTRAS", "", "<Não Selecionado>"},
        {"OFGIAOUTRAS", "0", "<Não Selecionado>"},
        {"OFGIAOUTRAS", "4", "04-Sem Base de ICMS: Coluna para Outras  fica igual ao Valor Contábil"},
        {"OFTIPODOCUMENTO", "BO", "BO - Boleto"},   // an exit operation: the receivables' kinds
    };
    Posiciona(1);
    O().Edit();
    for (const auto& c : casos) {
        db::Field& f = O().FieldByName(c.coluna);
        if (*c.valor)
            f.SetAsString(c.valor);
        else
            f.Clear();
        EXPECT_EQ(f.DisplayText(), c.texto) << c.coluna << " = " << c.valor;
    }
    O().FieldByName("OFGIAOUTRAS").SetText("<Não Selecionado>");
    EXPECT_EQ(O().FieldByName("OFGIAOUTRAS").AsInteger(), 0);
    EXPECT_FALSE(O().FieldByName("OFGIAOUTRAS").IsNull());
    O().FieldByName("OFTIPOCALCBASEDIFAL").SetText("4 - Duas Bases (%Difal)");
    EXPECT_EQ(O().FieldByName("OFTIPOCALCBASEDIFAL").AsInteger(), 4);
    O().Cancel();
    // an entry operation of kind "5": the payables' kinds, the first character stored
    Posiciona(5);
    O().Edit();
    O().FieldByName("OFTIPODOCUMENTO").SetAsString("D");
    EXPECT_EQ(O().FieldByName("OFTIPODOCUMENTO").DisplayText(), "D - Duplicata/Fatura");
    O().FieldByName("OFTIPODOCUMENTO").Clear();
    O().FieldByName("OFTIPODOCUMENTO").SetText("D - Duplicata/Fatura");
    EXPECT_EQ(O().FieldByName("OFTIPODOCUMENTO").AsString(), "D");
    O().Cancel();
}

} // namespace operacao_cadastro
