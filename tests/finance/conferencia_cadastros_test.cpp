// The bank records with their options, return layouts and payment-term links, the CNAB codes of a payable, and
// the small registers (cheques, currencies, cost centres, payment types, card brands), checked from a clerk's side.
#include "BancoFinanceiro.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>

namespace {

// Helpers to try a save and see what the user was shown. A refused record stays pending, so a test
// either corrects it and saves again or cancels it.
class ConferenciaCadastros : public BancoFinanceiro {
protected:
    // Looks through everything shown since the last Clear, prompts as well as messages, and
    // accepts part of the text. Without a Clear between cases, an earlier message could satisfy a
    // later check.
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    // False means that the program itself stopped the save. Other exceptions pass through and fail
    // the test, so a database error is not mistaken for a refusal.
    bool Grava(db::DataSet& ds)
    {
        try {
            ds.Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // Inserts by SQL, past the checks of quBanco, so a test can start from a state of its choice.
    // The banks share number 001, and extra is the set list of an update, such as BCATIVO = 'N'.
    void Banco(const QString& codigo, const QString& extra = {})
    {
        Executa("insert into AUGC0901 (CODIGO_BANCO, COD_AGENCIA, NOME_BANCO, BCNUMERO, BCATIVO) values ('" + codigo +
                "', '1234', 'Banco " + codigo + "', '001', 'S')");
        if (!extra.isEmpty())
            Executa("update AUGC0901 set " + extra + " where CODIGO_BANCO = '" + codigo + "'");
    }
    // Leaves the new record unsaved, so the caller can set more fields or check how Post reacts.
    // The dataset is opened just when needed, which keeps an already loaded one as it is.
    void NovoBanco(const QString& codigo, const QString& nome = "Banco Novo", const QString& agencia = "0001")
    {
        db::Query& b = F().quBanco;
        if (!b.Active())
            b.Open();
        b.Insert();
        b.FieldByName("CODIGO_BANCO").SetAsString(codigo);
        b.FieldByName("NOME_BANCO").SetAsString(nome);
        b.FieldByName("COD_AGENCIA").SetAsString(agencia);
    }
};

// ---------------------------------------------------------------- bank records

TEST_F(ConferenciaCadastros, BancoNovoGravacaoEInativos)
{
    Banco("101");
    Banco("102", "BCATIVO = 'N'");
    db::Query& b = F().quBanco;
    b.Open();
    EXPECT_TRUE(b.Locate("CODIGO_BANCO", "101"));
    EXPECT_FALSE(b.Locate("CODIGO_BANCO", "102"));   // inactive: hidden
    // Status and branch are preset as soon as the record is inserted.
    b.Insert();
    EXPECT_EQ(b.FieldByName("BCATIVO").AsString(), "S");
    EXPECT_EQ(b.FieldByName("BCLOCAL").AsString(), "01");
    b.Cancel();
    struct Caso { const char* nome; const char* codigo; const char* banco; const char* agencia; const char* msg; };
    const Caso casos[] = {
        {"sem_nome", "201", "", "0001", "Nome do banco não preenchido."},
        {"sem_codigo", "", "B", "0001", "Código do banco não preenchido."},
        {"sem_agencia", "201", "B", "", "Agência do banco não preenchido."},
        {"repetido", "101", "B", "0001", "Código do Banco já cadastrado. Para cadastrar nova conta no banco, utilize "
                                         "outro código e utilize o mesmo número do banco."},
    };
    for (const Caso& c : casos) {
        // Emptied per case, or Mostrou could find the message of the case before.
        tela->Clear();
        NovoBanco(c.codigo, c.banco, c.agencia);
        EXPECT_FALSE(Grava(b)) << c.nome;
        EXPECT_TRUE(Mostrou(c.msg)) << c.nome;
        b.Cancel();
    }
    // another code with the same bank number is accepted, with its audit row
    NovoBanco("103");
    b.FieldByName("BCNUMERO").SetAsString("001");
    EXPECT_TRUE(Grava(b));
    Confirma();
    // Counts 101, 102 and 103: the inactive bank is hidden from the dataset but remains in the
    // table.
    EXPECT_EQ(Valor("select count(*) from AUGC0901 where BCNUMERO = '001'").toInt(), 3);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Cadastro de Bancos' and TABELA = 'AUGC0901'")
                  .toInt(), 1);
    tela->Clear();
}

// For bank code 748 the operation code has to hold the last two digits of the current year. "Não"
// to the question stops the save, while "Sim" lets the program put in the right year.
TEST_F(ConferenciaCadastros, Banco748PedeOAnoCorrente)
{
    // Both years come from the system clock, so the expectation moves along with the calendar.
    const QString aa = QDate::currentDate().toString("yy");
    const QString passado = QDate::currentDate().addYears(-1).toString("yy");
    db::Query& b = F().quBanco;
    NovoBanco("748");
    b.FieldByName("BCCODOPERACAOCONTA").SetAsString(passado);
    tela->AnswerQuestion("Não", "O ano informado no campo \"Codigo Operação\" não é valido!");
    EXPECT_FALSE(Grava(b));
    EXPECT_TRUE(Mostrou("Para cadastrar este banco você deve informar no campo \"Codigo Operação\" os 2 últimos "
                        "dígitos no ano corrente!"));
    tela->AnswerQuestion("Sim", "O ano informado no campo \"Codigo Operação\" não é valido!");
    // The same pending record is saved again without retyping, so the stored year can only come
    // from the program.
    EXPECT_TRUE(Grava(b));
    Confirma();
    EXPECT_EQ(Valor("select BCCODOPERACAOCONTA from AUGC0901 where CODIGO_BANCO = '748'").toString(), aa);
    tela->Clear();
}

// Stored codes are shown as text and typed text is turned back into codes. Neither needs a Post,
// so one pending record serves for the whole test.
TEST_F(ConferenciaCadastros, BancoCodigosMostradosEDigitados)
{
    db::Query& b = F().quBanco;
    NovoBanco("301");
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    // An unknown code does not behave alike in each field: X shows nothing in BCIDVALORDOCUMENTO
    // but "Bruto" in BCCNABIDVALORDOCUMENTO and "Nenhum" in BCAVISOJUROS. Keep the fallbacks apart
    // when the lists are changed.
    const Caso casos[] = {
        {"BCTIPOPESSOA", "2", "2 - CNPJ"}, {"BCTIPOPESSOA", "7", ""},
        {"BCCNABFORMACADASTRO", "2", "2 - Sem Cadastro"}, {"BCCNABIDTITULO", "N", "N - Não Aceite"},
        {"BCCNABBAIXACODIGO", "3", "3 - Utilizar Perfil Cedente"}, {"BCCNABLAYOUT", "1", "1 - CNAB 400"},
        {"BCCNABORIGEMDADOS", "2", "2 - Cadastro do Banco"}, {"BCIDVALORDOCUMENTO", "L", "Liquido"},
        {"BCIDVALORDOCUMENTO", "X", ""}, {"BCCNABIDVALORDOCUMENTO", "L", "Líquido"},
        {"BCCNABIDVALORDOCUMENTO", "X", "Bruto"}, {"BCAVISOJUROS", "X", "Nenhum"},
        {"BCAVISOMULTA", "C", "Converter Percentual em Valor"}, {"BCAVISOPROTESTO", "X", "Não"},
        {"BCAVISODESCONTO", "P", "Porcentagem"}, {"BCAVISODESCONTO", "X", "Não"}, {"BCTIPOVENC", "2", "2 - Á Vista"},
    };
    for (const Caso& c : casos) {
        b.FieldByName(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(b.FieldByName(c.campo).DisplayText(), c.texto) << c.campo << " " << c.codigo;
    }
    b.FieldByName("BCCNABTIPOPAG").SetText("3 - Valor + Juros");
    EXPECT_EQ(b.FieldByName("BCCNABTIPOPAG").AsInteger(), 3);
    // Without a dash there is no number to read, and the field becomes 0.
    b.FieldByName("BCCNABTIPOPAG").SetText("sem traço");
    EXPECT_EQ(b.FieldByName("BCCNABTIPOPAG").AsInteger(), 0);
    b.FieldByName("BCCNABTIPOPAG").SetAsInteger(6);
    EXPECT_EQ(b.FieldByName("BCCNABTIPOPAG").DisplayText(), "6 - Valor nominal do título");
    b.FieldByName("BCCNABIDTITULO").SetText("A - Aceite");
    EXPECT_EQ(b.FieldByName("BCCNABIDTITULO").AsString(), "A");
    // Unlike the numeric field above, this one ignores unknown text and keeps the code it had.
    b.FieldByName("BCCNABIDTITULO").SetText("outro");
    EXPECT_EQ(b.FieldByName("BCCNABIDTITULO").AsString(), "A");
    b.Cancel();
}

// New options take the kind and code they were loaded for, so the load must come before Insert.
TEST_F(ConferenciaCadastros, OpcoesBancariasDoCliente)
{
    Banco("101");
    F().CarregaOpcoesBancariasEspecificas("C", "00001");
    db::Query& o = F().QuOpBanco;
    o.Insert();
    EXPECT_EQ(o.FieldByName("ID").AsString(), "C");
    EXPECT_EQ(o.FieldByName("IDCODIGO").AsString(), "00001");
    EXPECT_EQ(o.FieldByName("BCCLBASEDESCONTO").AsString(), "T");
    // No bank 999 exists, so the save is refused; the same record is then corrected and saved.
    o.FieldByName("BCCODIGO").SetAsString("999");
    EXPECT_FALSE(Grava(o));
    EXPECT_TRUE(Mostrou("Banco Inválido."));
    o.FieldByName("BCCODIGO").SetAsString("101");
    o.FieldByName("BCCLBASEDESCONTO").SetAsString("P");   // only company 6 keeps "P"
    EXPECT_TRUE(Grava(o));
    Confirma();
    // P was assigned but T is stored: outside company 6 the value is replaced without a message.
    EXPECT_EQ(Valor("select BCCLBASEDESCONTO from AUGC09CL").toString(), "T");
    EXPECT_EQ(Valor("select CODIGO from AUGC09CL").toInt(), 1);
    Empresa("UGESPECIFICOEMPRESA = 6");
    F().CarregaOpcoesBancariasEspecificas("C", "00001");
    o.Insert();
    o.FieldByName("BCCODIGO").SetAsString("101");
    o.FieldByName("BCCLBASEDESCONTO").SetAsString("P");
    EXPECT_TRUE(Grava(o));
    o.Insert();
    o.FieldByName("BCCODIGO").SetAsString("101");
    // Company 6 may choose the base, so here a wrong letter is refused instead of being replaced.
    o.FieldByName("BCCLBASEDESCONTO").SetAsString("Q");
    EXPECT_FALSE(Grava(o));
    EXPECT_TRUE(Mostrou("Base para Desconto Inválida."));
    o.Cancel();
    Confirma();
    // The second record took code 2 and kept its P.
    EXPECT_EQ(Valor("select BCCLBASEDESCONTO from AUGC09CL where CODIGO = 2").toString(), "P");
    tela->Clear();
}

// Goes from the defaults of a return layout to the links between a bank and its payment terms,
// which depend on the current record of quBanco.
TEST_F(ConferenciaCadastros, LayoutDeRetornoETabelasDoBanco)
{
    Banco("101");
    db::Query& r = F().quBancoRetorno;
    r.Open();
    r.Insert();
    EXPECT_EQ(r.FieldByName("RETAMNUM").AsInteger(), 13);
    for (const char* c : {"RELINHADOC", "RELINHAINICIO", "RELINHASIT", "RELINHAVALPG", "RELINHADTPG", "RELINHANUM",
                          "RELINHASEQ", "RELINHADESC", "RELINHAJUROS", "RELINHAABATE"})
        EXPECT_EQ(r.FieldByName(c).AsInteger(), 1) << c;
    EXPECT_EQ(r.FieldByName("RETIPODTPG").AsString(), "R");
    EXPECT_EQ(r.FieldByName("RESITUACAO").AsString(), "N");
    EXPECT_EQ(r.FieldByName("REORIGEM").AsString(), "B");
    // A typed date format is stored as a letter: "aaaammdd" gives I, and an unknown format falls
    // back to C.
    r.FieldByName("RETIPODTCX").SetText("aaaammdd");
    EXPECT_EQ(r.FieldByName("RETIPODTCX").AsString(), "I");
    r.FieldByName("RETIPODTCX").SetText("qualquer");
    EXPECT_EQ(r.FieldByName("RETIPODTCX").AsString(), "C");
    r.FieldByName("RETIPODTVC").SetAsString("A");
    EXPECT_EQ(r.FieldByName("RETIPODTVC").DisplayText(), "aammdd");
    r.FieldByName("REORIGEM").SetAsString("D");
    EXPECT_EQ(r.FieldByName("REORIGEM").DisplayText(), "Débito");
    r.FieldByName("RETSOMADESP").SetAsString("D");
    EXPECT_EQ(r.FieldByName("RETSOMADESP").DisplayText(), "D - Destacar");
    r.Cancel();
    // payment-term links: the current bank record gives code and agency
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('T1', 'T1', 1)");
    db::Query& b = F().quBanco;
    b.Open();
    // Positions quBanco on the bank; the links inserted below take their key from this record, so
    // the test cannot go on without it.
    ASSERT_TRUE(b.Locate("CODIGO_BANCO", "101"));
    F().CarregaBancoFormasPagamento("101", "1234");
    db::Query& t = F().quBancoTabVenc;
    t.Insert();
    EXPECT_EQ(t.FieldByName("BCCODIGO").AsString(), "101");
    EXPECT_EQ(t.FieldByName("BCCODIGOAGENCIA").AsString(), "1234");
    EXPECT_EQ(t.FieldByName("BCTVCODIGO").AsInteger(), 1);
    // The link has its bank but no payment term yet; filling TVCODIGO on the same record is enough
    // to save it.
    EXPECT_FALSE(Grava(t));
    EXPECT_TRUE(Mostrou("Tabela de Vencimento não preenchida."));
    t.FieldByName("TVCODIGO").SetAsString("T1");
    EXPECT_TRUE(Grava(t));
    Confirma();
    EXPECT_EQ(Valor("select count(*) from AUGC0901TV where BCCODIGO = '101' and TVCODIGO = 'T1'").toInt(), 1);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Cad. de Formas de Pag'").toInt(), 1);
    // with no bank record in the bank dataset, a link cannot be inserted
    Executa("update AUGC0901 set BCATIVO = 'N'");
    // The dataset still holds the rows read earlier, so it must be reopened for the inactive bank
    // to drop out.
    b.Close();
    b.Open();
    tela->Clear();
    // The refusal comes on Insert itself and not on Post, so no half-filled link is left to
    // cancel.
    EXPECT_THROW(t.Insert(), db::EAbort);
    EXPECT_TRUE(Mostrou("Informe os dados do Banco."));
    tela->Clear();
}

// The codes are text and keep their leading zeros in both directions; reading them as numbers
// would turn 07 into 7.
TEST_F(ConferenciaCadastros, CodigosCnabDoPagar)
{
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, SITUACAO, "
            "TIPO_DCTO, DATA_VCTO, VALOR_DCTO) values ('00007', '1', 'NC1', '01', '01', ' ', 'D', '2024-03-01', 10)");
    F().CarregaParcelasPagar("00007", "NC1", {}, {});
    db::Query& p = F().quPagar;
    // The loaded payable must be in edit state before its fields can be assigned.
    p.Edit();
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    // Code 54 shows nothing of its own although the text of code 51 mentions it, so the lookup
    // must go by code and not search the descriptions.
    const Caso casos[] = {
        {"PGCNABTIPOPAG", "20", "20 - Fornecedores"}, {"PGCNABTIPOPAG", "21", ""},
        {"PGCNABFDOC", "54", ""}, {"PGCNABFDOC", "51", "51 - Estagiário Privado 54 Estagiário Público Desvinculado"},
        {"PGCNABFTED", "00005", "00005 - Pagamento de Fornecedores"}, {"PGCNABTIPODOC", "41", "41 - Ted - Outro Titular"},
    };
    for (const Caso& c : casos) {
        p.FieldByName(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(p.FieldByName(c.campo).DisplayText(), c.texto) << c.campo << " " << c.codigo;
    }
    p.FieldByName("PGCNABFDOC").SetText("07 - Pagamento de Fornecedores / Honorários");
    EXPECT_EQ(p.FieldByName("PGCNABFDOC").AsString(), "07");
    p.FieldByName("PGCNABFTED").SetText("00010 - Crédito em Conta");
    EXPECT_EQ(p.FieldByName("PGCNABFTED").AsString(), "00010");
    p.Cancel();
}

// ---------------------------------------------------------------- small registers

TEST_F(ConferenciaCadastros, ChequeNovoRecusasERepetido)
{
    F().CarregaCheque({}, {}, {}, 0);
    db::Query& c = F().quCheque;
    c.Insert();
    EXPECT_EQ(c.FieldByName("CHSITUACAO").AsString(), "A");
    EXPECT_EQ(c.FieldByName("FILIAL").AsString(), "01");
    EXPECT_EQ(c.FieldByName("CHEMISSAPROPRIA").AsString(), "0");
    EXPECT_EQ(c.FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    struct Passo { const char* campo; const char* valor; const char* msg; };
    // Each step first expects the message for its field and then fills that field, so the list
    // must stay in the order in which Post checks. The first round meets an empty VALOR, and the
    // last one fills the account and completes the record.
    const Passo passos[] = {
        {"VALOR", "10", "Valor do Cheque não informado."},
        {"NUMERO_BANCO", "001", "Nº Banco do Cheque não informado."},
        {"AGENCIA", "1234", "Agência do Cheque não informada."},
        {"NUMERO_CHEQUE", "000055", "Nº Cheque não informado."},
        {"CONTA_CORRENTE", "99887", "Nº Conta corrente não informado."},
    };
    for (const Passo& p : passos) {
        tela->Clear();
        EXPECT_FALSE(Grava(c)) << p.msg;
        EXPECT_TRUE(Mostrou(p.msg)) << p.msg;
        c.FieldByName(p.campo).SetAsString(p.valor);
    }
    // Assigning a partner code brings the name along at once, for the issuer and for the
    // destination.
    c.FieldByName("CODIGO_EMITENTE").SetAsString("00001");
    EXPECT_EQ(c.FieldByName("NOME").AsString(), "Comercial Norte Ltda");
    c.FieldByName("CODIGODESTINO").SetAsString("00007");
    EXPECT_EQ(c.FieldByName("NOMEDESTINO").AsString(), "Papelaria Sul");
    c.FieldByName("TIPO_LANCAMENTO").SetText("Descontado");
    EXPECT_EQ(c.FieldByName("TIPO_LANCAMENTO").AsString(), "E");
    c.FieldByName("TIPO_LANCAMENTO").SetText("Outros");
    EXPECT_EQ(c.FieldByName("TIPO_LANCAMENTO").AsString(), "O");
    EXPECT_EQ(c.FieldByName("TIPO_LANCAMENTO").DisplayText(), "Outros");
    c.FieldByName("CHSITUACAO").SetAsString("D");
    EXPECT_EQ(c.FieldByName("CHSITUACAO").DisplayText(), "D - Devolvido");
    // Puts back the situation of a new cheque after the look at the text of D.
    c.FieldByName("CHSITUACAO").SetAsString("A");
    EXPECT_TRUE(Grava(c));
    Confirma();
    // The first cheque with this bank, agency and number gets sequence 1.
    EXPECT_EQ(Valor("select CHSEQUENCIA from ARQCHE01").toInt(), 1);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Cheque ' and OBSERVACAO = "
                    "'Bco/Ag/Ch001/1234/000055'").toInt(), 1);
    // the same cheque again: asked, "Não" ends silently, "Sim" saves with the next sequence
    for (const char* resposta : {"Não", "Sim"}) {
        c.Insert();
        c.FieldByName("VALOR").SetAsFloat(20);
        c.FieldByName("NUMERO_BANCO").SetAsString("001");
        c.FieldByName("AGENCIA").SetAsString("1234");
        c.FieldByName("NUMERO_CHEQUE").SetAsString("000055");
        c.FieldByName("CONTA_CORRENTE").SetAsString("99887");
        tela->AnswerQuestion(resposta, "Número do cheque já cadastrado para esse banco e agência.");
        EXPECT_EQ(Grava(c), QString(resposta) == "Sim") << resposta;
        // The refused record is dropped, so that the round with "Sim" starts from a new one.
        if (QString(resposta) == "Não")
            c.Cancel();
    }
    Confirma();
    // One cheque from the start plus the one confirmed with "Sim"; the round with "Não" left no
    // row.
    EXPECT_EQ(Valor("select max(CHSEQUENCIA) from ARQCHE01").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ARQCHE01").toInt(), 2);
    tela->Clear();
}

// Checks the running mean, the prompt for an unknown currency and the refusal of a repeated month
// on one currency.
TEST_F(ConferenciaCadastros, MoedaMediaERepetida)
{
    F().CarregaMoeda({}, {});
    db::Query& m = F().quMoeda;
    m.Insert();
    m.FieldByName("ANO_MES").SetAsString("202403");
    tela->AnswerText("Dólar");   // a currency not registered yet: its name is asked
    m.FieldByName("MOEDA").SetAsString("01");
    EXPECT_EQ(m.FieldByName("DESCRICAO").AsString(), "Dólar");
    // Two quotes give (5 + 7) / 2 = 6; with -3 added the mean is (5 + 7 - 3) / 3 = 3.
    m.FieldByName("D01").SetAsFloat(5.00);
    m.FieldByName("D02").SetAsFloat(7.00);
    EXPECT_NEAR(m.FieldByName("MEDIA").AsFloat(), 6.0, 1e-9);
    m.FieldByName("D03").SetAsFloat(-3.00);   // a negative quote counts as a quoted day
    EXPECT_NEAR(m.FieldByName("MEDIA").AsFloat(), 3.0, 1e-9);
    m.FieldByName("D01").SetAsFloat(0);
    m.FieldByName("D02").SetAsFloat(0);
    m.FieldByName("D03").SetAsFloat(0);
    EXPECT_NEAR(m.FieldByName("MEDIA").AsFloat(), 0.0, 1e-9);
    // A month whose quotes are zero is still accepted.
    EXPECT_TRUE(Grava(m));
    tela->Clear();
    // the same currency and month again is refused, another month accepted
    m.Insert();
    m.FieldByName("ANO_MES").SetAsString("202403");
    m.FieldByName("MOEDA").SetAsString("01");
    EXPECT_EQ(m.FieldByName("DESCRICAO").AsString(), "Dólar");   // copied from its other row
    EXPECT_FALSE(Grava(m));
    EXPECT_TRUE(Mostrou("Moeda já cadastrada. Gravação abortada, para continuar selecione outra moeda e tente "
                        "novamente."));
    // Changing just the month turns the refused record into a valid one, since the repetition is
    // judged on month and currency together.
    m.FieldByName("ANO_MES").SetAsString("202404");
    EXPECT_TRUE(Grava(m));
    Confirma();
    EXPECT_EQ(Valor("select count(*) from AGPC7601 where MOEDA = '01'").toInt(), 2);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Moeda: 01'").toInt(), 1);
    // an empty month or name
    tela->Clear();
    m.Insert();
    // The name comes from the stored rows of this currency, so the empty month is what remains to
    // be refused.
    m.FieldByName("MOEDA").SetAsString("01");
    EXPECT_FALSE(Grava(m));
    EXPECT_TRUE(Mostrou("Ano/Mês inválidos"));
    m.Cancel();
    tela->Clear();
}

// Three registers in turn: the cost centre refuses an empty description and a taken code, the
// payment type is duplicated, and the card brand is numbered on Insert.
TEST_F(ConferenciaCadastros, CentroDeCustoTipoDePagamentoEBandeira)
{
    db::Query& cc = F().quCCusto;
    cc.Open();
    cc.Insert();
    EXPECT_EQ(cc.FieldByName("CCVALORMAXIMO").AsFloat(), 0.0);
    cc.FieldByName("CCCODIGO").SetAsInteger(7);
    EXPECT_FALSE(Grava(cc));
    EXPECT_TRUE(Mostrou("Descrição não informada. Gravação abortada"));
    // Completes the record refused above instead of starting a new one.
    cc.FieldByName("CCDESCRICAO").SetAsString("Obra 7");
    cc.FieldByName("CCTIPO").SetAsString("O");
    EXPECT_EQ(cc.FieldByName("CCTIPO").DisplayText(), "O - Obra");
    EXPECT_TRUE(Grava(cc));
    Confirma();
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Centro de Custo 7'").toInt(), 1);
    // Registered while cc is open: the text for X is found without reopening the cost centres.
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (40, 'I', 'X', 'Manutenção', 0)");
    cc.Insert();
    cc.FieldByName("CCTIPO").SetAsString("X");
    EXPECT_EQ(cc.FieldByName("CCTIPO").DisplayText(), "Manutenção");
    cc.FieldByName("CCCODIGO").SetAsInteger(7);   // taken
    cc.FieldByName("CCDESCRICAO").SetAsString("Outra");
    EXPECT_FALSE(Grava(cc));
    cc.Cancel();
    // payment types: defaults, shown codes, the typed kind, the duplication
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS, TAXA) values (5, 'P', 'Cartão X', 30, 2.5)");
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (12, 'P', 'Outro', 0)");
    db::Query& tp = F().quTipoPagamento;
    tp.Open();
    tp.Insert();
    EXPECT_EQ(tp.FieldByName("IDATIVO").AsString(), "S");
    tp.FieldByName("IDTIPOPAG").SetText("9 - Devolução");
    EXPECT_EQ(tp.FieldByName("IDTIPOPAG").AsInteger(), 9);
    EXPECT_EQ(tp.FieldByName("IDTIPOPAG").DisplayText(), "9 - Devolução");
    tp.FieldByName("IDTIPOPAG").SetText("outro");
    EXPECT_EQ(tp.FieldByName("IDTIPOPAG").AsInteger(), 0);
    tp.FieldByName("DIASEMANAREEMBOLSO").SetAsString("2");
    EXPECT_EQ(tp.FieldByName("DIASEMANAREEMBOLSO").DisplayText(), "2 - Segunda - Feira");
    tp.FieldByName("IDATIVO").SetAsString("X");
    EXPECT_EQ(tp.FieldByName("IDATIVO").DisplayText(), "");
    tp.Cancel();
    // Code 40 belongs to a row of kind I, so the numbering runs over the whole table. Counting
    // kind P alone, the highest would be 12 and the copy 13.
    EXPECT_EQ(F().DuplicaCadastroTipoPagamento(5), 41);   // the highest code is 40
    Confirma();
    EXPECT_EQ(Valor("select IDTEXTO from AUGC72ID where IDCODIGO = 41").toString(), "Cartão X");
    EXPECT_NEAR(Valor("select TAXA from AUGC72ID where IDCODIGO = 41").toDouble(), 2.5, 1e-9);
    tela->Clear();
    // Code 0 is refused before a copy is made, and the message tells the clerk why.
    EXPECT_THROW(F().DuplicaCadastroTipoPagamento(0), db::EAbort);
    EXPECT_TRUE(Mostrou("Código do Tipo de Pagamento é inválido!"));
    // card brands
    Executa("insert into ACRC50BA (BACODIGO, BANOME) values (4, 'Visa')");
    db::Query& ba = F().quBandeira;
    ba.Open();
    ba.Insert();
    // Highest brand code 4 plus 1.
    EXPECT_EQ(ba.FieldByName("BACODIGO").AsInteger(), 5);
    ba.FieldByName("BANOME").SetAsString("Elo");
    ba.Post();
    EXPECT_EQ(Valor("select BANOME from ACRC50BA where BACODIGO = 5").toString(), "Elo");   // committed
    tela->Clear();
}

} // namespace
