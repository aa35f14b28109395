// Bank records on a real database: the save rules and their audit row, the hidden inactive records, the code
// lists shown and typed, the options of a bank for one customer, a return layout's defaults and the payment-term
// tables of an agency.
#include "BancoFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "platform/db/MemTable.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QString>

namespace {

class Bancos : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        Executa("insert into AUGC0901 (CODIGO_BANCO, BCNUMERO, COD_AGENCIA, NOME_BANCO, BCATIVO) "
                "values ('001', '001', '1234', 'Banco Um', 'S')");
        Executa("insert into AUGC0901 (CODIGO_BANCO, BCNUMERO, COD_AGENCIA, NOME_BANCO, BCATIVO) "
                "values ('003', '003', '7777', 'Banco Inativo', 'N')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('T3', 'Tres vezes', 3)");
        Executa("insert into AUGC0901TV (BCTVCODIGO, BCCODIGO, BCCODIGOAGENCIA, TVCODIGO) values (1, '001', '1234', 'T3')");
        Executa("insert into AUGC0901TV (BCTVCODIGO, BCCODIGO, BCCODIGOAGENCIA, TVCODIGO) values (2, '001', '9999', 'T3')");
        Executa("insert into AUGC09CL (CODIGO, ID, IDCODIGO, BCCODIGO) values (1, 'C', '00001', '001')");
        Executa("insert into AUGC09CL (CODIGO, ID, IDCODIGO, BCCODIGO) values (2, 'C', '00002', '001')");
    }
    db::Query& Banco()
    {
        db::Query& q = F().quBanco;
        q.Close();
        q.Open();
        return q;
    }
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    // A new record with the fields the rules ask for.
    db::Query& Novo(const QString& codigo, const QString& nome = "Banco C", const QString& agencia = "0101")
    {
        db::Query& q = Banco();
        q.Insert();
        q.FieldByName("CODIGO_BANCO").SetAsString(codigo);
        q.FieldByName("NOME_BANCO").SetAsString(nome);
        q.FieldByName("COD_AGENCIA").SetAsString(agencia);
        return q;
    }
};

TEST_F(Bancos, SoOsAtivosENovoRegistroComPadroes)
{
    db::Query& q = Banco();
    EXPECT_TRUE(q.Locate("CODIGO_BANCO", "001"));
    EXPECT_FALSE(q.Locate("CODIGO_BANCO", "003"));
    q.Insert();
    EXPECT_EQ(q.FieldByName("BCATIVO").AsString(), "S");
    EXPECT_EQ(q.FieldByName("BCLOCAL").AsString(), "01");
    EXPECT_EQ(q.FieldByName("BCCNABTIPOPAG").AsInteger(), 0);
    q.Cancel();
    EXPECT_EQ(dm->DataSetPorNome("quBanco"), &q);
}

TEST_F(Bancos, CodigoOperacaoDo748ComOAnoCorrente)
{
    const QString ano = QDate::currentDate().toString("yy");
    const QString anoPassado = QDate::currentDate().addYears(-1).toString("yy");
    db::Query& q = Novo("748");
    q.FieldByName("BCCODOPERACAOCONTA").SetAsString(anoPassado);
    tela->AnswerQuestion("Não", "O ano informado no campo \"Codigo Operação\" não é valido!");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Para cadastrar este banco você deve informar no campo \"Codigo Operação\" os 2 últimos "
                        "dígitos no ano corrente!"));
    tela->AnswerQuestion("Sim");
    q.Post();
    Confirma();
    EXPECT_EQ(Valor("select BCCODOPERACAOCONTA from AUGC0901 where CODIGO_BANCO = '748'").toString(), ano);
}

TEST_F(Bancos, CodigoRepetidoRecusadoMesmoNumeroAceito)
{
    db::Query& q = Novo("001");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Código do Banco já cadastrado. Para cadastrar nova conta no banco, utilize outro código e "
                        "utilize o mesmo número do banco."));
    q.Cancel();
    db::Query& n = Novo("002", "Banco A", "1234");
    n.FieldByName("BCNUMERO").SetAsString("001");
    n.Post();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from AUGC0901 where BCNUMERO = '001'").toInt(), 2);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Cadastro de Bancos'").toString(),
              "Bco/Ag/Nome : 002-1234-Banco A");
}

TEST_F(Bancos, CamposObrigatorios)
{
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* agencia;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"005", "", "1", "Nome do banco não preenchido."},
                          Caso{"", "X", "1", "Código do banco não preenchido."},
                          Caso{"005", "X", "", "Agência do banco não preenchido."}}) {
        db::Query& q = Novo(c.codigo, c.nome, c.agencia);
        EXPECT_THROW(q.Post(), db::EAbort) << c.mensagem;
        EXPECT_TRUE(Mostrou(QString::fromUtf8(c.mensagem)));
        q.Cancel();
    }
}

TEST_F(Bancos, ListasDeCodigosMostradasEDigitadas)
{
    db::Query& q = Banco();
    q.Edit();
    db::Field& tipoPag = q.FieldByName("BCCNABTIPOPAG");
    struct Digitado {
        const char* texto;
        int codigo;
    };
    for (const Digitado& d : {Digitado{"3 - Valor + Juros", 3}, Digitado{"abc", 0}, Digitado{"3", 0}}) {
        tipoPag.SetText(QString::fromUtf8(d.texto));
        EXPECT_EQ(tipoPag.AsInteger(), d.codigo) << d.texto;
    }
    tipoPag.SetAsInteger(7);
    EXPECT_EQ(tipoPag.DisplayText(), "");
    db::Field& aceite = q.FieldByName("BCCNABIDTITULO");
    aceite.SetText("N - Não Aceite");
    EXPECT_EQ(aceite.AsString(), "N");
    aceite.SetText("qualquer");
    EXPECT_EQ(aceite.AsString(), "N");
    db::Field& multa = q.FieldByName("BCAVISOMULTA");
    multa.SetAsString("C");
    EXPECT_EQ(multa.DisplayText(), "Converter Percentual em Valor");
    multa.SetAsString("Z");
    EXPECT_EQ(multa.DisplayText(), "Nenhum");
    q.Cancel();

    using namespace financeiro;
    db::MemTable m("quBancoRetorno");
    m.AddField("RETIPODTPG", db::FieldType::ftString, 1);
    m.AddField("PGCNABFDOC", db::FieldType::ftString, 5);
    m.AddField("PGCNABFTED", db::FieldType::ftString, 10);
    m.CreateDataSet();
    m.Append();
    const ListaCodigos& data = *ListaDe("quBancoRetorno", "RETIPODTPG");
    EntradaDoTexto(data, m.FieldByName("RETIPODTPG"), "aammdd");
    EXPECT_EQ(m.FieldByName("RETIPODTPG").AsString(), "A");
    EntradaDoTexto(data, m.FieldByName("RETIPODTPG"), "R");
    EXPECT_EQ(m.FieldByName("RETIPODTPG").AsString(), "R");
    EntradaDoTexto(data, m.FieldByName("RETIPODTPG"), "xyz");
    EXPECT_EQ(m.FieldByName("RETIPODTPG").AsString(), "C");
    EXPECT_EQ(TextoDoCodigo(data, "C"), "ddmmaaaa");
    const ListaCodigos& doc = *ListaDe("quPagar", "PGCNABFDOC");
    EntradaDoTexto(doc, m.FieldByName("PGCNABFDOC"), "07 - Pagamento de Fornecedores / Honorários");
    EXPECT_EQ(m.FieldByName("PGCNABFDOC").AsString(), "07");
    EXPECT_EQ(TextoDoCodigo(doc, "54"), "");
    EXPECT_EQ(TextoDoCodigo(doc, "51"), "51 - Estagiário Privado 54 Estagiário Público Desvinculado");
    EntradaDoTexto(*ListaDe("quPagar", "PGCNABFTED"), m.FieldByName("PGCNABFTED"), "00005 - Pagamento de Fornecedores");
    EXPECT_EQ(m.FieldByName("PGCNABFTED").AsString(), "00005");
    EXPECT_EQ(TextoDoCodigo(*ListaDe("quPagar", "PGCNABTIPODOC"), "41"), "41 - Ted - Outro Titular");
    // the payable's CNAB fields, once the payable dataset binds its lists
    db::MemTable pagar("quPagar");
    pagar.AddField("PGCNABFDOC", db::FieldType::ftString, 5);
    pagar.CreateDataSet();
    LigaListas(pagar);
    pagar.Append();
    pagar.FieldByName("PGCNABFDOC").SetText("07 - Pagamento de Fornecedores / Honorários");
    EXPECT_EQ(pagar.FieldByName("PGCNABFDOC").AsString(), "07");
    EXPECT_EQ(pagar.FieldByName("PGCNABFDOC").DisplayText(), "07 - Pagamento de Fornecedores / Honorários");
    EXPECT_EQ(pagar.FieldByName("PGCNABFDOC").DisplayLabel, "Finalidade DOC CNAB");
    EXPECT_EQ(TextoDoCodigo(*ListaDe("quBanco", "BCTIPOVENC"), "2"), "2 - Á Vista");
    EXPECT_EQ(TextoDoCodigo(*ListaDe("quBanco", "BCIDVALORDOCUMENTO"), "L"), "Liquido");
    EXPECT_EQ(TextoDoCodigo(*ListaDe("quBanco", "BCCNABIDVALORDOCUMENTO"), "L"), "Líquido");
}

TEST_F(Bancos, OpcoesDoClienteNumeradasEValidadas)
{
    ASSERT_TRUE(ServicosPesquisa().CarregaOpcoesBancariasEspecificas);
    ServicosPesquisa().CarregaOpcoesBancariasEspecificas("C", "00001");
    db::Query& q = F().QuOpBanco;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("BCCLBASEDESCONTO").DisplayLabel, "Não Disponível");
    q.Insert();
    EXPECT_EQ(q.FieldByName("ID").AsString(), "C");
    EXPECT_EQ(q.FieldByName("IDCODIGO").AsString(), "00001");
    EXPECT_EQ(q.FieldByName("BCCLBASEDESCONTO").AsString(), "T");
    q.FieldByName("BCCODIGO").SetAsString("999");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Banco Inválido."));
    q.FieldByName("BCCODIGO").SetAsString("001");
    q.FieldByName("BCCLBASEDESCONTO").SetAsString("P");
    q.Post();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from AUGC09CL where CODIGO = 3 and BCCODIGO = '001'").toInt(), 1);
    EXPECT_EQ(Valor("select BCCLBASEDESCONTO from AUGC09CL where CODIGO = 3").toString(), "T");
    Empresa("UGESPECIFICOEMPRESA = 6");
    F().CarregaOpcoesBancariasEspecificas("C", "00001");
    EXPECT_EQ(q.FieldByName("BCCLBASEDESCONTO").DisplayLabel, "Base para Desconto");
    q.Insert();
    q.FieldByName("BCCODIGO").SetAsString("001");
    q.FieldByName("BCCLBASEDESCONTO").SetAsString("X");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Base para Desconto Inválida."));
    q.FieldByName("BCCLBASEDESCONTO").SetAsString("P");
    q.Post();
    Confirma();
    EXPECT_EQ(Valor("select BCCLBASEDESCONTO from AUGC09CL where CODIGO = 4").toString(), "P");
}

TEST_F(Bancos, LayoutDeRetornoNovo)
{
    db::Query& q = F().quBancoRetorno;
    q.Open();
    q.Insert();
    EXPECT_EQ(q.FieldByName("RETAMNUM").AsInteger(), 13);
    for (const char* c : {"RELINHADOC", "RELINHAINICIO", "RELINHASIT", "RELINHAVALPG", "RELINHADTPG", "RELINHANUM",
                          "RELINHASEQ", "RELINHADESC", "RELINHAJUROS", "RELINHAABATE"})
        EXPECT_EQ(q.FieldByName(c).AsInteger(), 1) << c;
    EXPECT_EQ(q.FieldByName("RELINHADTCX").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("RETIPODTPG").AsString(), "R");
    EXPECT_EQ(q.FieldByName("RESITUACAO").AsString(), "N");
    EXPECT_EQ(q.FieldByName("REORIGEM").AsString(), "B");
    EXPECT_EQ(q.FieldByName("REORIGEM").DisplayText(), "Boleto");
    q.Cancel();
}

TEST_F(Bancos, TabelasDaAgencia)
{
    ASSERT_TRUE(ServicosPesquisa().CarregaBancoFormasPagamento);
    ServicosPesquisa().CarregaBancoFormasPagamento("001", "1234");
    db::Query& tv = F().quBancoTabVenc;
    ASSERT_EQ(tv.RecordCount(), 1);
    EXPECT_EQ(tv.FieldByName("BCTVCODIGO").AsInteger(), 1);
    EXPECT_EQ(tv.FieldByName("DESCRICAO").AsString(), "Tres vezes");
    // no bank record open
    F().quBanco.Close();
    EXPECT_THROW(tv.Insert(), db::EAbort);
    EXPECT_TRUE(Mostrou("Informe os dados do Banco."));
    db::Query& b = Banco();
    ASSERT_TRUE(b.Locate("CODIGO_BANCO", "001"));
    tv.Insert();
    EXPECT_EQ(tv.FieldByName("BCTVCODIGO").AsInteger(), 3);
    EXPECT_EQ(tv.FieldByName("BCCODIGO").AsString(), "001");
    EXPECT_EQ(tv.FieldByName("BCCODIGOAGENCIA").AsString(), "1234");
    EXPECT_THROW(tv.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Tabela de Vencimento não preenchida."));
    tv.FieldByName("TVCODIGO").SetAsString("T3");
    tv.Post();
    Confirma();
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Cad. de Formas de Pag'").toString(),
              "Bco/Ag/TV : 001-1234-T3");
}

} // namespace
