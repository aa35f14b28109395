// The order's records held against a new database field by field, the numbering cases the numbering tests do
// not reach, and header and customer rules beside those of the header tests, each expected value worked out by
// hand beside it.
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------- the records
struct CampoPedidoEsperado {
    const char* conjunto;   // quVenda or quVendaItem
    char tipo;              // 'S' stored, 'J' joined or computed by the select, 'C' calculated
    const char* campo;
    const char* base;       // text, double, integer, smallint, timestamp, memo
    int tamanho;            // text width (an unsized text is 20)
    const char* rotulo;     // nullptr: none given
};

// The entries come from the included list and are matched to the struct by position, so a member
// moved or added there must be followed in every entry.
const CampoPedidoEsperado kCampos[] = {
#include "pedido_campos.inc"
};

// Adds nothing to BancoVendas; it only gives the record checks a suite name of their own.
class CasosRegistros : public BancoVendas {};

// Every field the order's records list: the column in the new database (type, and a width that holds the
// field's), and the dataset's field with its width and caption.
TEST_F(CasosRegistros, CamposDoPedidoNoBancoENosConjuntos)
{
    // Read from Firebird's system tables. Names are trimmed because they can come padded with
    // blanks, and a column that is not text has a null character length, turned into 0. A line
    // "X=37:20" of AVEC8501 is stored under "AVEC8501.X" as "37:20".
    std::map<QString, QString> colunas;   // "TABLE.COLUMN" -> "type:length"
    for (const char* tabela : {"AVEC8501", "AVEC85IT"})
        for (const QString& l : Coluna(QString("select trim(r.RDB$FIELD_NAME) || '=' || f.RDB$FIELD_TYPE || ':' || "
                                               "coalesce(f.RDB$CHARACTER_LENGTH, 0) from RDB$RELATION_FIELDS r join "
                                               "RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where "
                                               "r.RDB$RELATION_NAME = '%1'").arg(tabela)))
            colunas[QString(tabela) + "." + l.section('=', 0, 0)] = l.section('=', 1);
    Vendas().CarregaPedidoVenda({});
    // the item's alternative code is its product code again (it.CODIGO), read by the select and never stored; the
    // item remark keeps the column's 60 characters; the two contact columns are SMALLINT in a new database
    const QStringList computados{"quVendaItem.DACODIGOALTERNATIVO"};
    const QStringList maisLargos{"quVendaItem.OBS"};
    const QStringList tiposDoBanco{"AVEC8501.ANCODIGO", "AVEC8501.ANCODIGOCOBRANCA"};
    // Mismatches are collected rather than asserted one by one, so a single run names every field
    // that differs.
    QStringList falhas;
    for (const CampoPedidoEsperado& c : kCampos) {
        const bool cabecalho = QString(c.conjunto) == "quVenda";
        db::Query& ds = cabecalho ? Vendas().quVenda : Vendas().quVendaItem;
        const QString nome = c.campo;
        db::Field* f = ds.FindField(nome);
        if (!f) {
            falhas << QString("%1.%2: no field").arg(c.conjunto, nome);
            continue;
        }
        const QString base = c.base;
        // Only this direction is checked: a field listed as calculated must be calculated, but a
        // calculated field listed as stored or joined is not reported here.
        if (c.tipo == 'C' && f->Kind != db::FieldKind::fkCalculated)
            falhas << QString("%1.%2: not calculated").arg(c.conjunto, nome);
        const QString qual = QString(c.conjunto) + "." + nome;
        // The dataset width must match exactly, and only for stored text. The alternative code is
        // exempt, and the remark may be wider than listed but never narrower.
        if (base == "text" && f->Size != c.tamanho && c.tipo == 'S' && !computados.contains(qual) &&
            !(maisLargos.contains(qual) && f->Size > c.tamanho))
            falhas << QString("%1.%2: width %3, expected %4").arg(c.conjunto, nome).arg(f->Size).arg(c.tamanho);
        // Integer and smallint entries get no check on the dataset side; for stored fields their
        // type is compared with the column further down.
        if (base == "double" && !f->IsNumeric())
            falhas << QString("%1.%2: not a number").arg(c.conjunto, nome);
        if (base == "timestamp" && !f->IsDateTime())
            falhas << QString("%1.%2: not a date").arg(c.conjunto, nome);
        // Blanks around a caption are ignored on both sides, and an entry without a caption
        // accepts whatever the field has.
        if (c.rotulo && f->DisplayLabel.trimmed() != QString::fromUtf8(c.rotulo).trimmed())
            falhas << QString("%1.%2: caption \"%3\", expected \"%4\"").arg(c.conjunto, nome, f->DisplayLabel,
                                                                            QString::fromUtf8(c.rotulo));
        // Joined and calculated fields have no column of their own to look up, so they stop here,
        // together with the one listed as stored but computed by the select.
        if (c.tipo != 'S' || computados.contains(qual))
            continue;
        const QString chave = (cabecalho ? "AVEC8501." : "AVEC85IT.") + nome;
        auto it = colunas.find(chave);
        if (it == colunas.end()) {
            falhas << chave + ": no column";
            continue;
        }
        // Splits the stored pair again: "37:20" gives type 37 and width 20.
        const int tipo = it->second.section(':', 0, 0).toInt(), largura = it->second.section(':', 1).toInt();
        // 14 CHAR, 37 VARCHAR, 27 DOUBLE PRECISION, 8 INTEGER, 7 SMALLINT, 35 TIMESTAMP, 261 BLOB
        const std::map<QString, QList<int>> tipos{{"text", {14, 37}},   {"double", {27}},    {"integer", {8}},
                                                  {"smallint", {7, 8}}, {"timestamp", {35}}, {"memo", {261}}};
        // A base word that is not in the map makes at() throw, so a slip in the list ends the test
        // instead of passing. A smallint entry may also sit in an INTEGER column. For text the
        // column may be wider than the field but not narrower, or a full value would not fit.
        if (!tipos.at(base).contains(tipo) && !tiposDoBanco.contains(chave))
            falhas << QString("%1: type %2 for %3").arg(chave).arg(tipo).arg(base);
        else if (base == "text" && largura < c.tamanho)
            falhas << QString("%1: width %2 below %3").arg(chave).arg(largura).arg(c.tamanho);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// ---------------------------------------------------------------- numbering
struct CasoNumeroPedido {
    // Unlike a plain next-number case, this one can also say which letter the company row must
    // hold afterwards.
    const char* nome;
    const char* empresa;        // EA assignments
    const char* pedidos;        // numbers already stored, "|" between them
    const char* tipo;           // order kind
    const char* vendedor;
    const char* esperado;
    const char* letraDepois;    // EA.UGLETRAPV afterwards (nullptr: not checked)
};
class CasosNumeracao : public BancoVendas, public ::testing::WithParamInterface<CasoNumeroPedido> {};

TEST_P(CasosNumeracao, ProximoNumero)
{
    const CasoNumeroPedido& c = GetParam();
    Empresa(c.empresa);
    // Empty parts are skipped, so an empty list stores no order at all rather than one with a
    // blank number.
    for (const QString& n : QString(c.pedidos).split('|', Qt::SkipEmptyParts))
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('" + n + "', '01', '0')");
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", c.tipo, c.vendedor), QString(c.esperado));
    if (c.letraDepois) {
        dm->ConfirmaRetendo();   // the letter is posted in the save's transaction
        EXPECT_EQ(Valor("select trim(UGLETRAPV) from EA where CODIGO = '01'").toString(), QString(c.letraDepois));
    }
}

// With a digit as letter the result still has to be read in two parts: "89999" is letter 8 with
// 9999, and the next is letter 9 with 0001, so 90001 and not 90000, which plain addition would
// give. Cases that set UGLETRAPV to null make sure no letter kept from before overrides UGLETRA.
INSTANTIATE_TEST_SUITE_P(Casos, CasosNumeracao, ::testing::Values(
    // "1" on a table without orders starting with 0: 0 + 1
    CasoNumeroPedido{"dez_digitos_vazio", "PVNUMERO = '1'", "", "0", "", "0000000001", nullptr},
    // "F": the branch's own 7 + 1; another branch's 50 is not counted
    CasoNumeroPedido{"filial", "PVNUMERO = 'F'", "01-00000000000000007|02-00000000000000050", "0", "",
               "01-00000000000000008", nullptr},
    // an option without a rule of its own and no letter: the default rule
    CasoNumeroPedido{"padrao_outra_opcao", "PVNUMERO = '3', UGLETRA = null, UGLETRAPV = null", "00041", "0", "", "00042",
               nullptr},
    // roll-over under PVCONTACOMISSAO "4", with rule "V" numbered by the letter
    CasoNumeroPedido{"letra_virada_4", "PVNUMERO = 'V', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = '4'", "B9999",
               "0", "00003", "C0001", "C"},
    // roll-over to a digit letter: 9 follows 8
    CasoNumeroPedido{"letra_digito", "PVNUMERO = 'P', UGLETRA = '8', UGLETRAPV = null, PVCONTACOMISSAO = 'M'", "89999",
               "0", "", "90001", "9"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosNumeracao, NumeroNaoNumericoNoIntervalo)
{
    // rule "1" casts the numbers starting with 0: 0ABC cannot be read, so no number is found
    Empresa("PVNUMERO = '1'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('0ABC', '01', '0')");
    // The failed conversion is a database error, unlike a seller left out, so one recorded error
    // is announced before the call.
    errosEsperados = 1;
    EXPECT_ANY_THROW(Vendas().ProximoNumeroVendas("01", "0", ""));
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível localizar numero de pedido disponível.")));
}

// ---------------------------------------------------------------- the header
class CasosCabecalho : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, TIPO_CLIENTE, NATUREZA_OPERACAO, "
                "TABELA_VENCIMENTO) values ('00001', 'Ana', 'SP', 'SAO PAULO', '1', '2', '01')");
    }
    // Extends the base rows instead of replacing them. Operations 2 and 3 share type '2', so a
    // change between them changes the operation but not its type, while 5 is an entry. P1 has
    // stock 0, so any quantity ordered is more than there is.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (2, '2', 'VENDA')",
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (3, '2', 'VENDA FORA')",
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')",
            "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Produto P1', 0, 10, 'UN')"};
    }
    // The user name is set back before the base teardown, so that step runs as SYSDBA whatever a
    // case has put there.
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        BancoVendas::TearDown();
    }
    db::Query& V() { return Vendas().quVenda; }
    db::Field& Campo(const char* c) { return V().FieldByName(c); }
    // The extra columns and values are pasted into the statement as they are, so each must begin
    // with a comma and both must list the same number of entries, as in ", VEPEDIDOIMPRESSO" with
    // ", 'S'".
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO" +
                colunas + ") values ('" + numero + "', '01', '0', '00001', '2', '01'" + valores + ")");
        Vendas().CarregaPedidoVenda(numero);
    }
    // The total is worked out here as quantity times value, so 5 at the default 10 stores 50. The
    // extra columns follow the same leading comma rule as in Pedido. The datasets do not show the
    // row until the order is loaded again.
    void Item(const QString& numero, int cod, const QString& produto, double quantidade, double valor = 10,
              const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT%1) values "
                        "('%2', %3, '%4', %5, %6, %7%8)")
                    .arg(colunas, numero)
                    .arg(cod)
                    .arg(produto)
                    .arg(quantidade)
                    .arg(valor)
                    .arg(quantidade * valor)
                    .arg(valores));
    }
    // Loading with an empty number comes first, so nothing of the order handled before remains
    // when the new record is opened.
    void Novo()
    {
        Vendas().CarregaPedidoVenda({});
        V().Insert();
    }
    // The company options hold the hash of a password, while the cases answer the prompt with the
    // plain word.
    static QString Hash(const QString& senha) { return os::HashPassword(senha, 1000); }
    // A cleared text field may hold null or an empty string; both count as empty here.
    bool Nulo(const char* c) { return Campo(c).IsNull() || Campo(c).AsString().isEmpty(); }
};

// Only the fixed beginning of the notice is given, so it is compared with startsWith.
const char* const kTextoFaltaEstoqueCabecalho = "O(s) Produto(s) não possui(em) estoque suficiente para quantidade desejada: ";

// ACEITA_NEGATIVO "C" (with the pending order off): the notice, then the release password.
TEST_F(CasosCabecalho, OperacaoComFaltaDeEstoqueESenha)
{
    Empresa("ACEITA_NEGATIVO = 'C', UGDESABILITARESERVA = 'L', SENHAMORREL = '" + Hash("lib") + "'");
    Pedido("00042");
    // Five pieces against a stock of 0: this shortage is what the change of operation runs into.
    Item("00042", 1, "P1", 5);
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    // Answers are queued before the assignment, because the prompt opens inside SetAsString and
    // the call returns only after it is answered.
    tela->AnswerPassword("lib");
    Campo("OPERACAO").SetAsString("3");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "3");
    EXPECT_EQ(Campo("DESC_OP_NF").AsString(), "VENDA FORA");
    // Fatal because the checks below read the last two entries of the history: the shortage notice
    // and, after it, the password prompt.
    ASSERT_GE(tela->History().size(), 2);
    const ui::Shown& senha = tela->History().last();
    EXPECT_EQ(senha.title, QString::fromUtf8("Senha para liberação"));
    EXPECT_EQ(senha.text, QString::fromUtf8("Informe senha para liberação de Estoque Negativo"));
    EXPECT_TRUE(tela->History()[tela->History().size() - 2].text.startsWith(QString::fromUtf8(kTextoFaltaEstoqueCabecalho)));
    // a wrong password: "Senha inválida."; a cancelled prompt aborts
    tela->AnswerPassword("errada");
    // The password accepted a moment ago does not carry over: each change of operation asks again.
    // A wrong one is refused with a message, while a cancelled prompt raises EAbort.
    EXPECT_ANY_THROW(Campo("OPERACAO").SetAsString("2"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Campo("OPERACAO").SetAsString("2"), db::EAbort);
    V().Cancel();
}

// Choosing a seller or a represented firm copies its commission to the order, each into its own
// field. A rate of 0 is taken as none given, so moving from seller 00007 to 00009 leaves 3.5 in
// place instead of clearing it.
TEST_F(CasosCabecalho, ComissoesDoVendedorEDaRepresentada)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCOMISSAO) values ('00007', 'Vendedor', 'V', 3.5)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCOMISSAO) values ('00008', 'Repr', 'R', 2.25)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCOMISSAO) values ('00009', 'Sem', 'V', 0)");
    Pedido("00042");
    V().Edit();
    Campo("CODIGO_VENDEDOR").SetAsString("00007");
    EXPECT_DOUBLE_EQ(Campo("VECOMISSAOVEN").AsFloat(), 3.5);
    Campo("CODIGO_VENDEDOR").SetAsString("00009");   // 0: the commission stays
    EXPECT_DOUBLE_EQ(Campo("VECOMISSAOVEN").AsFloat(), 3.5);
    Campo("COD_REPRES").SetAsString("00008");
    EXPECT_DOUBLE_EQ(Campo("VECOMISSAOREP").AsFloat(), 2.25);
    V().Cancel();
}

// Three lookups that treat a bad code differently: the redispatch carrier refuses it and keeps the
// old value, the bank only warns and keeps what was typed, and the contact fills in the buyer's
// name.
TEST_F(CasosCabecalho, RedespachoBancoEComprador)
{
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME) values (4, 'Carlos Comprador')");
    Pedido("00042");
    V().Edit();
    // Typed text is padded to five digits, so "12" is stored as "00012"; an empty text clears the
    // field instead of being padded.
    Campo("FOCODIGOREDESPACHO").SetText("12");
    EXPECT_EQ(Campo("FOCODIGOREDESPACHO").AsString(), "00012");
    Campo("FOCODIGOREDESPACHO").SetText("abc");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código do Transportador de Redespacho Inválido"));
    EXPECT_EQ(Campo("FOCODIGOREDESPACHO").AsString(), "00012");   // nothing stored
    Campo("FOCODIGOREDESPACHO").SetText("");
    EXPECT_TRUE(Nulo("FOCODIGOREDESPACHO"));
    // Without this the carrier's message would still be in the list, and a bank check that showed
    // nothing would be harder to tell.
    tela->Clear();
    Campo("BCCODIGO").SetAsString("999");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Banco não encontrado!"));
    EXPECT_EQ(Campo("BCCODIGO").AsString(), "999");
    Campo("ANCODIGO").SetAsInteger(4);
    EXPECT_EQ(Campo("VECOMPRADOR").AsString(), "Carlos Comprador");
    V().Cancel();
}

// With CLCODIGOZERO on, the typed "12" is padded to "00012" before the lookup; unpadded it would
// not match the stored code. The delivery name and address then come from that customer, not from
// the order's own customer 00001.
TEST_F(CasosCabecalho, EntregaComCodigoComZeros)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, BAIRRO, CEP, ENDERECO) values "
            "('00012', 'Filial Ana', 'RJ', 'RIO', 'CENTRO', '20000-000', 'RUA A')");
    Empresa("CLCODIGOZERO = 'S'");
    Pedido("00042");
    V().Edit();
    Campo("CODIGO_ENTREGA").SetText("12");
    EXPECT_EQ(Campo("CODIGO_ENTREGA").AsString(), "00012");
    EXPECT_EQ(Campo("ENTNOME").AsString(), "Filial Ana");
    EXPECT_EQ(Campo("ENTCIDADE").AsString(), "RIO");
    EXPECT_EQ(Campo("ENTESTADO").AsString(), "RJ");
    EXPECT_EQ(Campo("ENTCEP").AsString(), "20000-000");
    V().Cancel();
}

TEST_F(CasosCabecalho, ClientesImpedidos)
{
    struct Caso { const char* tipo; const char* texto; };
    const Caso casos[] = {
        {"3", "Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro de clientes. "},
        {"6", "Cliente SPC. Não é possível realizar venda, verifique o cadastro de clientes. "},
        {"7", "Cliente Serasa. Não é possível realizar venda, verifique o cadastro de clientes. "},
        {"X", "Cliente Extinto. Não é possível realizar venda, verifique o cadastro de clientes. "},
    };
    // The option is cleared first, because its value "T" is what lets a blocked customer through
    // at the end of the test.
    Empresa("CLDEFAULT = null");
    int n = 20;
    for (const Caso& c : casos) {
        // Counting from 20 keeps every code at five characters. The first, 00020, is the blocked
        // customer of type 3, used again after the loop.
        const QString codigo = QString("000%1").arg(n++);
        Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE) values ('%1', 'X', 'SP', '%2')")
                    .arg(codigo, c.tipo));
        // Each customer gets a new record and an empty message list, so a refusal cannot be
        // mistaken for that of the customer before.
        Novo();
        tela->Clear();
        EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString(codigo), db::EAbort) << c.tipo;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.texto)) << c.tipo;
        V().Cancel();
    }
    // under CLDEFAULT "T" a blocked customer is taken without a word
    Empresa("CLDEFAULT = 'T'");
    Novo();
    tela->Clear();
    Campo("CODIGO_CLIENTE").SetAsString("00020");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00020");
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
    V().Cancel();
}

// Returned cheques stop the sale, while a long time without buying only gives a notice: the second
// assignment has to pass without an exception.
TEST_F(CasosCabecalho, ChequesDevolvidosEAusencia)
{
    // The counter serves as both cheque number and sequence, which keeps the two rows distinct;
    // the message must then report 2.
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, CODIGO_EMITENTE, "
                        "TIPO_LANCAMENTO) values ('001', '1234', '%1', %1, '00001', 'D')").arg(i));
    Novo();
    EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString("00001"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente possui 2 Cheque(s) Devolvido(s). Venda abortada!"));
    V().Cancel();
    // The cheques have to go, or they would abort the second part before the absence notice could
    // appear.
    Executa("delete from ARQCHE01");
    Empresa("CLDIASAVISOSERASA = 30");
    Novo();
    tela->Clear();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    // Looked for among all the messages, since other notices may be shown for the same customer.
    // The 30 in the text is the option's value.
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Cliente está sem comprar há 30 dias. Favor consultar o Serasa.")))
        << tela->MessageTexts().join(" / ").toStdString();
    V().Cancel();
}

// An empty code is answered with false or an empty text, not with an error. The payment type is
// stored as a lower-case 'v' and comes back as "V", so callers need to compare with capitals only.
TEST_F(CasosCabecalho, LookupsDoCliente)
{
    EXPECT_FALSE(Vendas().TabelaVencimentoValida(""));
    EXPECT_TRUE(Vendas().TabelaVencimentoValida("01"));
    EXPECT_FALSE(Vendas().TabelaVencimentoValida("99"));
    EXPECT_EQ(Vendas().TipoOperacao("5"), "5");
    EXPECT_EQ(Vendas().TipoOperacao(""), "");
    EXPECT_TRUE(Vendas().TipoOperacaoEntrada("5"));
    EXPECT_FALSE(Vendas().TipoOperacaoEntrada("2"));
    EXPECT_TRUE(Vendas().ClienteValido("00001"));
    EXPECT_FALSE(Vendas().ClienteValido("00099"));
    Executa("update AUGC0301 set TIPO_PAGAMENTO = 'v', RAMO = '07' where CODIGO_CLIENTE = '00001'");
    EXPECT_EQ(Vendas().TipoPagamentoCliente("00001"), "V");
    EXPECT_EQ(Vendas().RamoCliente("00001"), "07");
}

// With PVTRANCARESERVA 'I' a printed order opens for editing only with the special operations
// password.
TEST_F(CasosCabecalho, TravaAposImpressao)
{
    Empresa("PVTRANCARESERVA = 'I', SENHACONSIGNACAO = '" + Hash("esp") + "'");
    Pedido("00042", ", VEPEDIDOIMPRESSO", ", 'S'");
    tela->AnswerPassword("esp");
    V().Edit();
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Senha Para Operações Especiais"));
    V().Cancel();
    // The password given earlier is not remembered: after Cancel the next Edit prompts again.
    // Cancelling raises EAbort; a wrong word shows the message, and that Edit fails too.
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(V().Edit(), db::EAbort);
    tela->AnswerPassword("x");
    EXPECT_ANY_THROW(V().Edit());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
}

// An order counts as checked when the AUX2 of its items matches their quantities, here 2 of 2 and
// 3 of 3, and Edit then asks for the password. One item short, 1 of 3, is enough to leave the
// order open.
TEST_F(CasosCabecalho, TravaDoPedidoConferido)
{
    Empresa("PVCONTACOMISSAO = 'H', SENHACONSIGNACAO = '" + Hash("esp") + "'");
    Pedido("00042");
    Item("00042", 1, "P1", 2, 10, ", AUX2", ", 2");
    Item("00042", 2, "P1", 3, 10, ", AUX2", ", 3");
    Vendas().CarregaPedidoVenda("00042");
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(V().Edit(), db::EAbort);
    tela->AnswerPassword("esp");
    V().Edit();
    V().Cancel();
    // not fully checked: no prompt
    Executa("update AVEC85IT set AUX2 = 1 where COD = 2");
    Vendas().CarregaPedidoVenda("00042");
    // The history still holds the two prompts from above, so it has to be emptied before an empty
    // history can prove that none was shown.
    tela->Clear();
    V().Edit();
    EXPECT_TRUE(tela->History().isEmpty());
    V().Cancel();
}

} // namespace
