// Checks of the order records, their numbering, the header's defaults and field rules, the customer on the
// order and the header's save, edit and delete, each case's expected value worked out by hand beside it.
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

const CampoPedidoEsperado kCampos[] = {
#include "pedido_campos.inc"
};

class CasosRegistros : public BancoVendas {};

// Every field the order's records list: the column in the new database (type, and a width that holds the
// field's), and the dataset's field with its width and caption.
TEST_F(CasosRegistros, CamposDoPedidoNoBancoENosConjuntos)
{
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
        if (c.tipo == 'C' && f->Kind != db::FieldKind::fkCalculated)
            falhas << QString("%1.%2: not calculated").arg(c.conjunto, nome);
        const QString qual = QString(c.conjunto) + "." + nome;
        if (base == "text" && f->Size != c.tamanho && c.tipo == 'S' && !computados.contains(qual) &&
            !(maisLargos.contains(qual) && f->Size > c.tamanho))
            falhas << QString("%1.%2: width %3, expected %4").arg(c.conjunto, nome).arg(f->Size).arg(c.tamanho);
        if (base == "double" && !f->IsNumeric())
            falhas << QString("%1.%2: not a number").arg(c.conjunto, nome);
        if (base == "timestamp" && !f->IsDateTime())
            falhas << QString("%1.%2: not a date").arg(c.conjunto, nome);
        if (c.rotulo && f->DisplayLabel.trimmed() != QString::fromUtf8(c.rotulo).trimmed())
            falhas << QString("%1.%2: caption \"%3\", expected \"%4\"").arg(c.conjunto, nome, f->DisplayLabel,
                                                                            QString::fromUtf8(c.rotulo));
        if (c.tipo != 'S' || computados.contains(qual))
            continue;
        const QString chave = (cabecalho ? "AVEC8501." : "AVEC85IT.") + nome;
        auto it = colunas.find(chave);
        if (it == colunas.end()) {
            falhas << chave + ": no column";
            continue;
        }
        const int tipo = it->second.section(':', 0, 0).toInt(), largura = it->second.section(':', 1).toInt();
        // 14 CHAR, 37 VARCHAR, 27 DOUBLE PRECISION, 8 INTEGER, 7 SMALLINT, 35 TIMESTAMP, 261 BLOB
        const std::map<QString, QList<int>> tipos{{"text", {14, 37}},   {"double", {27}},    {"integer", {8}},
                                                  {"smallint", {7, 8}}, {"timestamp", {35}}, {"memo", {261}}};
        if (!tipos.at(base).contains(tipo) && !tiposDoBanco.contains(chave))
            falhas << QString("%1: type %2 for %3").arg(chave).arg(tipo).arg(base);
        else if (base == "text" && largura < c.tamanho)
            falhas << QString("%1: width %2 below %3").arg(chave).arg(largura).arg(c.tamanho);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The header's code lists: a stored code shows its text, and an entered text stores its code.
TEST_F(CasosRegistros, ListasDeCodigosDoCabecalho)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('00001', '01', '0')");
    Vendas().CarregaPedidoVenda("00001");
    db::Query& v = Vendas().quVenda;
    v.Edit();
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    const Caso mostrados[] = {
        {"VENDEDOR_EMPRESA", "E", "Pela Empresa"},  {"VENDEDOR_EMPRESA", "V", "Pelo Vendedor"},
        {"VENDEDOR_EMPRESA", "I", "Pela Internet"}, {"VEREDESPACHOTIPO", "1", "1 - CIF"},
        {"VEREDESPACHOTIPO", "2", "2 - FOB"},       {"VEENVIOUEMAILSIT", "S", "Sim"},
        {"VEENVIOUEMAILSIT", "N", "Não"},           {"VETELEENTREGA", "S", "Sim"},
        {"VETELEENTREGA", "B", "Baixado"},          {"VETELEENTREGA", "X", "Não"},
        {"VESERIENF", "01", "Formulário"},          {"VESERIENF", "E1", "Eletrônico"},
        {"VEINDPRES", "0", "0 - Não se aplica"},    {"VEINDPRES", "1", "1 - Operação Presencial"},
        {"VEINDPRES", "4", "4 - NFC-e em operação com entrega em domicílio"},
        {"VEINDPRES", "9", "9 - Operação não presencial, outros"},
    };
    for (const Caso& c : mostrados) {
        v.FieldByName(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(v.FieldByName(c.campo).DisplayText(), QString::fromUtf8(c.texto)) << c.campo << " " << c.codigo;
    }
    const Caso digitados[] = {
        {"VENDEDOR_EMPRESA", "V", "Pelo Vendedor"}, {"VENDEDOR_EMPRESA", "I", "Pela Internet"},
        {"VESERIENF", "E1", "Eletrônico"},          {"VESERIENF", "01", "Formulário"},
        {"VEINDPRES", "3", "3 - Operação não Presencial, Teleatendimento"},
        {"VEINDPRES", "0", "Presencial - 1"},       // a head that is no number stores 0
        {"VEINDPRES", "0", "sem traço"},            // no "-": the whole text, no number: 0
        {"FRETE", "2", "2 - FOB"},                  // the first character only
        {"VEFRETEREDESPACHO", "9", "9 - Sem frete"},
    };
    for (const Caso& c : digitados) {
        v.FieldByName(c.campo).SetText(QString::fromUtf8(c.texto));
        EXPECT_EQ(v.FieldByName(c.campo).AsString(), QString(c.codigo)) << c.campo << " " << c.texto;
    }
    // other texts change nothing
    v.FieldByName("VENDEDOR_EMPRESA").SetAsString("E");
    v.FieldByName("VENDEDOR_EMPRESA").SetText("Outro");
    EXPECT_EQ(v.FieldByName("VENDEDOR_EMPRESA").AsString(), "E");
    v.FieldByName("VESERIENF").SetText("Outro");
    EXPECT_EQ(v.FieldByName("VESERIENF").AsString(), "01");
    v.Cancel();
}

TEST_F(CasosRegistros, TipoDoPedidoMostradoEDigitado)
{
    struct Caso { const char* codigo; const char* texto; };
    const Caso casos[] = {{"0", "Pedido de Venda"}, {"1", "Orçamento"},        {"2", "Fornecimento"},
                          {"3", "Amostras"},        {"4", "Lista de Presente"}, {"7", ""}};
    for (const Caso& c : casos) {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('P%1', '01', '%1')").arg(c.codigo));
        Vendas().CarregaPedidoVenda(QString("P%1").arg(c.codigo));
        EXPECT_EQ(Vendas().quVenda.FieldByName("AUX2").DisplayText(), QString::fromUtf8(c.texto)) << c.codigo;
    }
    // an order without items takes a typed kind back to its code
    Vendas().CarregaPedidoVenda("P0");
    db::Query& v = Vendas().quVenda;
    v.Edit();
    v.FieldByName("AUX2").SetText("Fornecimento");
    EXPECT_EQ(v.FieldByName("AUX2").AsString(), "2");
    v.FieldByName("AUX2").SetText("Amostras");
    EXPECT_EQ(v.FieldByName("AUX2").AsString(), "3");
    v.FieldByName("AUX2").SetText("Qualquer");
    EXPECT_EQ(v.FieldByName("AUX2").AsString(), "3");
    v.Cancel();
}

// The modify statement finds the row by the old number and sets the number too.
TEST_F(CasosRegistros, AlteracaoAchaOPedidoPeloNumeroAntigo)
{
    ASSERT_NE(Vendas().quVenda.UpdateObject, nullptr);
    const QString sql = Vendas().quVenda.UpdateObject->ModifySQL.join('\n').toUpper().simplified();
    EXPECT_TRUE(sql.contains(":OLD_NUMERO_PEDIDO")) << sql.toStdString();
    EXPECT_TRUE(sql.section("WHERE", 0, 0).contains("NUMERO_PEDIDO = :NUMERO_PEDIDO")) << sql.toStdString();
}

// The supervisor list: sellers of kind "S" not classified "5", by name, standing on the first.
TEST_F(CasosRegistros, ListaDeSupervisores)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOVENDEDORTIPO, FOCLASSIFICACAO) values ('00001', 'Zeca', 'V', 'S', null)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOVENDEDORTIPO, FOCLASSIFICACAO) values ('00002', 'Bia', 'V', 'S', '1')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOVENDEDORTIPO, FOCLASSIFICACAO) values ('00003', 'Ana', 'V', 'S', '5')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOVENDEDORTIPO) values ('00004', 'Caio', 'V', 'N')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOVENDEDORTIPO) values ('00005', 'Davi', 'C', 'S')");
    db::Query& s = Vendas().quVendSuper;
    s.Close();
    s.Open();
    QStringList nomes;
    for (s.First(); !s.Eof(); s.Next())
        nomes << s.FieldByName("FNOME").AsString();
    EXPECT_EQ(nomes, (QStringList{"Bia", "Zeca"}));
    s.Close();
    s.Open();
    EXPECT_EQ(s.FieldByName("FCOD").AsString(), "00002");
}

// ---------------------------------------------------------------- numbering
struct CasoNumeroPedido {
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
    for (const QString& n : QString(c.pedidos).split('|', Qt::SkipEmptyParts))
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('" + n + "', '01', '0')");
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", c.tipo, c.vendedor), QString(c.esperado));
    if (c.letraDepois) {
        dm->ConfirmaRetendo();   // the letter is posted in the save's transaction
        EXPECT_EQ(Valor("select trim(UGLETRAPV) from EA where CODIGO = '01'").toString(), QString(c.letraDepois));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosNumeracao, ::testing::Values(
    // "1": the highest of the numbers starting with 0 (41) + 1, ten digits; A0000000099 is not counted
    CasoNumeroPedido{"dez_digitos", "PVNUMERO = '1'", "0000000041|0000000007|A000000009", "0", "", "0000000042", nullptr},
    CasoNumeroPedido{"dez_digitos_vazio", "PVNUMERO = '1'", "", "0", "", "0000000001", nullptr},
    // "2": the same count, twenty digits
    CasoNumeroPedido{"vinte_digitos", "PVNUMERO = '2'", "00000000000000000041", "0", "", "00000000000000000042", nullptr},
    // "F": branch, "-", 17 digits; another branch's 50 is not counted
    CasoNumeroPedido{"filial_vazia", "PVNUMERO = 'F'", "", "0", "", "01-00000000000000001", nullptr},
    CasoNumeroPedido{"filial", "PVNUMERO = 'F'", "01-00000000000000007|02-00000000000000050", "0", "",
               "01-00000000000000008", nullptr},
    // "I": PED for an order, ORC for a quotation, each counted apart
    CasoNumeroPedido{"identificador_pedido", "PVNUMERO = 'I'", "PED00000000000000005|ORC00000000000000009", "0", "",
               "PED00000000000000006", nullptr},
    CasoNumeroPedido{"identificador_orcamento", "PVNUMERO = 'I'", "PED00000000000000005", "1", "",
               "ORC00000000000000001", nullptr},
    // "V": branch + seller + 13 digits; another seller's 9 is not counted
    CasoNumeroPedido{"vendedor", "PVNUMERO = 'V', UGLETRA = null, UGLETRAPV = null", "01000030000000000004|01000040000000000009",
               "0", "00003", "01000030000000000005", nullptr},
    // default: 5 digits; an empty table gives 00000, then 00001
    CasoNumeroPedido{"padrao_vazio", "PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null", "", "0", "", "00000", nullptr},
    CasoNumeroPedido{"padrao", "PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null", "00000", "0", "", "00001", nullptr},
    CasoNumeroPedido{"padrao_outra_opcao", "PVNUMERO = '3', UGLETRA = null, UGLETRAPV = null", "00041", "0", "", "00042",
               nullptr},
    // letter B, highest B0041: B0042
    CasoNumeroPedido{"letra", "PVNUMERO = 'P', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = null", "B0041|B0007|C0100",
               "0", "", "B0042", nullptr},
    CasoNumeroPedido{"letra_primeiro", "PVNUMERO = 'P', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = null", "C0100",
               "0", "", "B0001", nullptr},
    // UGLETRAPV replaces the letter
    CasoNumeroPedido{"letra_pv", "PVNUMERO = 'P', UGLETRA = 'B', UGLETRAPV = 'D', PVCONTACOMISSAO = null", "B0041|D0007",
               "0", "", "D0008", nullptr},
    // roll-over under "M" (or "4"): B9999 gives C0001 and the company now holds C
    CasoNumeroPedido{"letra_virada_m", "PVNUMERO = 'P', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = 'M'", "B9999",
               "0", "", "C0001", "C"},
    CasoNumeroPedido{"letra_virada_4", "PVNUMERO = 'V', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = '4'", "B9999",
               "0", "00003", "C0001", "C"},
    // "3": letter + 6 digits, B000041 -> B000042; B999999 rolls over to C and C000001
    CasoNumeroPedido{"letra_seis", "PVNUMERO = '3', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = null", "B000041",
               "0", "", "B000042", nullptr},
    CasoNumeroPedido{"letra_seis_virada", "PVNUMERO = '3', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = null",
               "B999999", "0", "", "C000001", "C"},
    // "L": letter + the sequence without padding: B41 -> B42
    CasoNumeroPedido{"letra_livre", "PVNUMERO = 'L', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = null", "B41|B9",
               "0", "", "B42", nullptr},
    // roll-over to a digit letter: 9 follows 8
    CasoNumeroPedido{"letra_digito", "PVNUMERO = 'P', UGLETRA = '8', UGLETRAPV = null, PVCONTACOMISSAO = 'M'", "89999",
               "0", "", "90001", "9"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosNumeracao, GeradorSemPreenchimento)
{
    Empresa("PVNUMERO = 'G', UGLETRA = null, UGLETRAPV = null");
    const qlonglong atual = Valor("select gen_id(GEN_VECODIGO, 0) from rdb$database").toLongLong();
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", "0", ""), QString::number(atual + 1));
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", "0", ""), QString::number(atual + 2));
}

// Without roll-over a letter that reached 9999 is refused: the number after it would repeat at every save.
TEST_F(CasosNumeracao, LetraEsgotadaSemVirada)
{
    Empresa("PVNUMERO = 'P', UGLETRA = 'B', UGLETRAPV = null, PVCONTACOMISSAO = null");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('B9999', '01', '0')");
    errosEsperados = 1;
    EXPECT_ANY_THROW(Vendas().ProximoNumeroVendas("01", "0", ""));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível localizar numero de pedido disponível.\n"
                                                     "Numeração esgotada para a letra B."));
}

// The missing seller is the user's to give: told, and no error-log row.
TEST_F(CasosNumeracao, VendedorObrigatorio)
{
    Empresa("PVNUMERO = 'V', UGLETRA = null, UGLETRAPV = null");
    EXPECT_ANY_THROW(Vendas().ProximoNumeroVendas("01", "0", ""));
    const QStringList textos = tela->MessageTexts();
    ASSERT_GE(textos.size(), 2) << textos.join(" / ").toStdString();
    EXPECT_EQ(textos[0], QString::fromUtf8("Nessa opção é obrigatório informar o vendedor."));
    EXPECT_TRUE(textos[1].startsWith(QString::fromUtf8("Não foi possível localizar numero de pedido disponível.\n")))
        << textos[1].toStdString();
}

TEST_F(CasosNumeracao, NumeroNaoNumericoNoIntervalo)
{
    // rule "1" casts the numbers starting with 0: 0ABC cannot be read, so no number is found
    Empresa("PVNUMERO = '1'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('0ABC', '01', '0')");
    errosEsperados = 1;
    EXPECT_ANY_THROW(Vendas().ProximoNumeroVendas("01", "0", ""));
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível localizar numero de pedido disponível.")));
}

TEST_F(CasosNumeracao, SequenciaDoItem)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('00001', '01', '0')");
    EXPECT_EQ(Vendas().SequenciaVendasItem("00001"), 1);   // no item
    for (int cod : {1, 2, 7})
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00001', %1, 'P%1', 1)").arg(cod));
    EXPECT_EQ(Vendas().SequenciaVendasItem("00001"), 8);   // 7 + 1
    EXPECT_EQ(Vendas().SequenciaVendasItem("00002"), 1);
}

TEST_F(CasosNumeracao, NumeroDaSimulacao)
{
    EXPECT_EQ(TdmVendas::PVRetornaNumeroSimulacao("0000000042"), "00042");
    EXPECT_EQ(TdmVendas::PVRetornaNumeroSimulacao("042"), "042");
    EXPECT_EQ(TdmVendas::PVRetornaNumeroSimulacao("12345"), "12345");
    EXPECT_EQ(TdmVendas::PVRetornaNumeroSimulacao("01-00000000000000017"), "00017");
}

TEST_F(CasosNumeracao, NumeroDeSerieVendido)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('00001', '01', '0')");
    // serial 1000 for 5 units: the next is 1005; the text order puts 1000 above 0999
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITNUMEROSERIE) values ('00001', 1, 'P1', 5, '1000')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITNUMEROSERIE) values ('00001', 2, 'P2', 3, '0999')");
    Empresa("GPGERANS = 'S'");
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P2"), "1005");
    // by product: P2's last run 0999 + 3 = 1002
    Empresa("GPGERANS = 'C'");
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P2"), "1002");
    // a product without serials asks; 12,5 rounds to the even 12, 13,5 to 14; cancelled: empty
    tela->AnswerNumber(12.5);
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P3"), "12");
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Número de Série "));
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Informe o Nº de Série inicial"));
    tela->AnswerNumber(13.5);
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P3"), "14");
    tela->Cancel(ui::PromptKind::Number);
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P3"), "");
}

// ---------------------------------------------------------------- the header
class CasosCabecalho : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, TIPO_CLIENTE, NATUREZA_OPERACAO, "
                "TABELA_VENCIMENTO) values ('00001', 'Ana', 'SP', 'SAO PAULO', '1', '2', '01')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (2, '2', 'VENDA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (3, '2', 'VENDA FORA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Produto P1', 0, 10, 'UN')");
    }
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        BancoVendas::TearDown();
    }
    db::Query& V() { return Vendas().quVenda; }
    db::Field& Campo(const char* c) { return V().FieldByName(c); }
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO" +
                colunas + ") values ('" + numero + "', '01', '0', '00001', '2', '01'" + valores + ")");
        Vendas().CarregaPedidoVenda(numero);
    }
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
    void Novo()
    {
        Vendas().CarregaPedidoVenda({});
        V().Insert();
    }
    static QString Hash(const QString& senha) { return os::HashPassword(senha, 1000); }
    bool Nulo(const char* c) { return Campo(c).IsNull() || Campo(c).AsString().isEmpty(); }
};

const char* const kTextoFaltaEstoqueCabecalho = "O(s) Produto(s) não possui(em) estoque suficiente para quantidade desejada: ";

// With ACEITA_NEGATIVO "N" and the pending order on, a sales operation on a short order leaves it pending
// ("00000") after the shortage warning.
TEST_F(CasosCabecalho, OperacaoComFaltaDeEstoqueFicaPendente)
{
    Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'N'");
    Pedido("00042");
    Item("00042", 1, "P1", 5);
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    EXPECT_THROW(Campo("OPERACAO").SetAsString("3"), db::EAbort);
    EXPECT_EQ(Campo("OPERACAO").AsString(), "00000");
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8(kTextoFaltaEstoqueCabecalho))) << tela->LastMessage().toStdString();
    EXPECT_TRUE(tela->LastMessage().contains("P1 - Produto P1")) << tela->LastMessage().toStdString();
    V().Cancel();
}

// ACEITA_NEGATIVO "C" (with the pending order off): the notice, then the release password.
TEST_F(CasosCabecalho, OperacaoComFaltaDeEstoqueESenha)
{
    Empresa("ACEITA_NEGATIVO = 'C', UGDESABILITARESERVA = 'L', SENHAMORREL = '" + Hash("lib") + "'");
    Pedido("00042");
    Item("00042", 1, "P1", 5);
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    tela->AnswerPassword("lib");
    Campo("OPERACAO").SetAsString("3");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "3");
    EXPECT_EQ(Campo("DESC_OP_NF").AsString(), "VENDA FORA");
    ASSERT_GE(tela->History().size(), 2);
    const ui::Shown& senha = tela->History().last();
    EXPECT_EQ(senha.title, QString::fromUtf8("Senha para liberação"));
    EXPECT_EQ(senha.text, QString::fromUtf8("Informe senha para liberação de Estoque Negativo"));
    EXPECT_TRUE(tela->History()[tela->History().size() - 2].text.startsWith(QString::fromUtf8(kTextoFaltaEstoqueCabecalho)));
    // a wrong password: "Senha inválida."; a cancelled prompt aborts
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(Campo("OPERACAO").SetAsString("2"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Campo("OPERACAO").SetAsString("2"), db::EAbort);
    V().Cancel();
}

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

TEST_F(CasosCabecalho, RedespachoBancoEComprador)
{
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME) values (4, 'Carlos Comprador')");
    Pedido("00042");
    V().Edit();
    Campo("FOCODIGOREDESPACHO").SetText("12");
    EXPECT_EQ(Campo("FOCODIGOREDESPACHO").AsString(), "00012");
    Campo("FOCODIGOREDESPACHO").SetText("abc");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código do Transportador de Redespacho Inválido"));
    EXPECT_EQ(Campo("FOCODIGOREDESPACHO").AsString(), "00012");   // nothing stored
    Campo("FOCODIGOREDESPACHO").SetText("");
    EXPECT_TRUE(Nulo("FOCODIGOREDESPACHO"));
    tela->Clear();
    Campo("BCCODIGO").SetAsString("999");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Banco não encontrado!"));
    EXPECT_EQ(Campo("BCCODIGO").AsString(), "999");
    Campo("ANCODIGO").SetAsInteger(4);
    EXPECT_EQ(Campo("VECOMPRADOR").AsString(), "Carlos Comprador");
    V().Cancel();
}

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

// ---------------------------------------------------------------- the customer
TEST_F(CasosCabecalho, ClienteComZerosEValidado)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE) values ('00007', 'Sete', 'SP', '1')");
    Empresa("CLCODIGOZERO = 'S'");
    Novo();
    Campo("CODIGO_CLIENTE").SetText("7");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00007");
    EXPECT_EQ(Campo("NOME").AsString(), "Sete");
    EXPECT_ANY_THROW(Campo("CODIGO_CLIENTE").SetText("8"));   // 00008 does not exist
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente não encontrado! "));
    V().Cancel();
}

TEST_F(CasosCabecalho, ClienteInativoAtivado)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE) values ('00005', 'Inativo', 'SP', '5')");
    Empresa("CLDEFAULT = null");
    Novo();
    tela->AnswerQuestion("Ativar", QString::fromUtf8("Cliente está INATIVO, tem certeza de que deseja continuar?"));
    Campo("CODIGO_CLIENTE").SetAsString("00005");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00005");
    EXPECT_EQ(Campo("NOME").AsString(), "Inativo");
    EXPECT_EQ(Valor("select coalesce(trim(TIPO_CLIENTE), '') from AUGC0301 where CODIGO_CLIENTE = '00005'").toString(), "");
    V().Cancel();
    // "Não" refuses the code
    Executa("update AUGC0301 set TIPO_CLIENTE = '5' where CODIGO_CLIENTE = '00005'");
    Novo();
    tela->AnswerQuestion(QString::fromUtf8("Não"));
    EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString("00005"), db::EAbort);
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
    Empresa("CLDEFAULT = null");
    int n = 20;
    for (const Caso& c : casos) {
        const QString codigo = QString("000%1").arg(n++);
        Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE) values ('%1', 'X', 'SP', '%2')")
                    .arg(codigo, c.tipo));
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

TEST_F(CasosCabecalho, CreditoLancadoComoDesconto)
{
    Empresa("CLMOSTRACREDITO = 'L'");
    // 150,00 of credit; another open order took 100,00 of it: 50,00 is left
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "VALOR_PAGO, SITUACAO_DOCUMENTO, DATA_VENCIMENTO) values ('00001', '000001', 1, '01', 150, 0, 'C', current_date)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, VEVALORCREDITOUTILIZADO) values "
            "('00030', '01', '0', '00001', 100)");
    Novo();
    tela->AnswerQuestion("Sim", QString::fromUtf8("Cliente Possui crédito(s) no Valor de R$ 150,00\nDeseja utilizar créditos para esse pedido?"));
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(Campo("VECREDITO").AsString(), "S");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO_GERAL").AsFloat(), 50.0);
    EXPECT_DOUBLE_EQ(Campo("VEVALORCREDITOUTILIZADO").AsFloat(), 50.0);
    V().Cancel();
    // all of it taken: the notice, the discount untouched
    Executa("update AVEC8501 set VEVALORCREDITOUTILIZADO = 150 where NUMERO_PEDIDO = '00030'");
    Novo();
    tela->AnswerQuestion("Sim");
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("O Crédito foi utilizado em outro pedido."));
    EXPECT_DOUBLE_EQ(Campo("DESCONTO_GERAL").AsFloat(), 0.0);
    V().Cancel();
}

TEST_F(CasosCabecalho, OperacaoPeloEstadoDoCliente)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, NATUREZA_OPERACAO, OFCODIGOFORAESTADO) values "
            "('00002', 'Fora', 'RJ', '2', '3')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, NATUREZA_OPERACAO, OFCODIGOFORAESTADO) values "
            "('00003', 'Dentro', 'SP', '2', '3')");
    Empresa("ESTADO = 'SP'");
    Novo();
    Campo("CODIGO_CLIENTE").SetAsString("00002");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "3");
    Campo("CODIGO_CLIENTE").SetAsString("00003");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "2");
    V().Cancel();
    // a pending order keeps "00000"
    Pedido("00042");
    V().Edit();
    Campo("OPERACAO").SetAsString("00000");
    Campo("CODIGO_CLIENTE").SetAsString("00002");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "00000");
    V().Cancel();
}

TEST_F(CasosCabecalho, ChequesDevolvidosEAusencia)
{
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, CODIGO_EMITENTE, "
                        "TIPO_LANCAMENTO) values ('001', '1234', '%1', %1, '00001', 'D')").arg(i));
    Novo();
    EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString("00001"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente possui 2 Cheque(s) Devolvido(s). Venda abortada!"));
    V().Cancel();
    Executa("delete from ARQCHE01");
    Empresa("CLDIASAVISOSERASA = 30");
    Novo();
    tela->Clear();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Cliente está sem comprar há 30 dias. Favor consultar o Serasa.")))
        << tela->MessageTexts().join(" / ").toStdString();
    V().Cancel();
}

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

// Services this month reaching 5000 with the order's own total ask about the retention.
TEST_F(CasosCabecalho, RetencaoDeServicos)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('S1', 'Servico', '7')");
    Pedido("00042", ", VALOR_TOTAL", ", 1000");
    Item("00042", 1, "S1", 1, 1000);
    auto servico = [&](int doc, double valor) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, VALOR_TOTAL_UNIT) values (%1, '00001', 2, '1', 1, '01', 'S1', current_date, %2)")
                    .arg(doc)
                    .arg(valor));
    };
    servico(1, 3999.99);
    tela->Clear();
    Vendas().PVClienteVerificaRetencaoServico("00042", "00001");   // 4999,99: no question
    EXPECT_TRUE(tela->History().isEmpty());
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 4000");
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Foi vendido mais de R$ 5.000,00 em serviços para o cliente no mês corrente."));
    Vendas().PVClienteVerificaRetencaoServico("00042", "00001");   // 5000,00: the question
    EXPECT_EQ(tela->Pending(), 0);
}

// ---------------------------------------------------------------- save, edit and delete
TEST_F(CasosCabecalho, GravacaoPreencheDatasEFilial)
{
    Empresa("PVDATAENTREGA = 'S', PVNUMERO = 'P', UGLETRA = null, UGLETRAPV = null, CLMOSTRACREDITO = null");
    Novo();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    Campo("OPERACAO").SetAsString("2");
    Campo("DATA_EMISSAO").Clear();
    Campo("VELOCAL").Clear();
    Campo("DATA_ENTREGA").Clear();
    Campo("AUX1").SetAsFloat(-5);   // a negative freight becomes 0
    V().Post();
    const QString numero = Campo("NUMERO_PEDIDO").AsString();
    EXPECT_EQ(numero, "00000");   // the default rule on an empty table
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date) from AVEC8501 where NUMERO_PEDIDO = '00000'").toDate(), QDate::currentDate());
    EXPECT_EQ(Valor("select cast(DATA_ENTREGA as date) from AVEC8501 where NUMERO_PEDIDO = '00000'").toDate(), QDate::currentDate());
    EXPECT_EQ(Valor("select VELOCAL from AVEC8501 where NUMERO_PEDIDO = '00000'").toString(), dm->FilialAtual());
    EXPECT_DOUBLE_EQ(Valor("select AUX1 from AVEC8501 where NUMERO_PEDIDO = '00000'").toDouble(), 0.0);
    EXPECT_EQ(Valor("select VEUSUARIO from AVEC8501 where NUMERO_PEDIDO = '00000'").toString(), IbUserName);
    EXPECT_FALSE(Valor("select UGMODIFICADO from AVEC8501 where NUMERO_PEDIDO = '00000'").isNull());
    // the after-save audit row
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Pedido de Venda 00000' and TABELA = 'AVEC8501' "
                    "and CHAVE = '00000'").toInt(), 1);
}

TEST_F(CasosCabecalho, OrdemDeCompraObrigatoria)
{
    Executa("update AUGC0301 set CLOCOBRIGATORIA = 'S' where CODIGO_CLIENTE = '00001'");
    Pedido("00042");
    V().Edit();
    Campo("ENTREGUE").SetAsString("x");
    EXPECT_ANY_THROW(V().Post());
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Para realizar venda para esse cliente é necessário informar número da ordem de compra!"));
    Campo("VEOBSERVACAOOC").SetAsString("OC por telefone");
    V().Post();
    EXPECT_EQ(Valor("select VEOBSERVACAOOC from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "OC por telefone");
}

TEST_F(CasosCabecalho, OperacaoDeEntradaRecusada)
{
    Pedido("00042");
    V().Edit();
    Campo("OPERACAO").SetAsString("5");
    EXPECT_ANY_THROW(V().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação não encontrada no cadastro"));
    V().Cancel();
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "2");
}

TEST_F(CasosCabecalho, LimiteDeCreditoNaGravacao)
{
    Empresa("CLMOSTRACREDITO = 'T'");
    Executa("update AUGC0301 set LIMITE_CREDITO = 100 where CODIGO_CLIENTE = '00001'");
    Pedido("00042");
    Item("00042", 1, "P1", 50, 10);   // 500,00 against a limit of 100,00
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    Campo("ENTREGUE").SetAsString("x");
    EXPECT_ANY_THROW(V().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("O limite de crédito deste cliente está ultrapassado. Venda Abortada!"));
    V().Cancel();
    // the operation's OFCREDITO "N": no check
    Executa("update AFVC0901 set OFCREDITO = 'N' where COD_OP = 2");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    Campo("ENTREGUE").SetAsString("y");
    V().Post();
    EXPECT_EQ(Valor("select ENTREGUE from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "y");
}

TEST_F(CasosCabecalho, TravaAposImpressao)
{
    Empresa("PVTRANCARESERVA = 'I', SENHACONSIGNACAO = '" + Hash("esp") + "'");
    Pedido("00042", ", VEPEDIDOIMPRESSO", ", 'S'");
    tela->AnswerPassword("esp");
    V().Edit();
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Senha Para Operações Especiais"));
    V().Cancel();
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(V().Edit(), db::EAbort);
    tela->AnswerPassword("x");
    EXPECT_ANY_THROW(V().Edit());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
}

TEST_F(CasosCabecalho, TravasPelaSituacaoDoPedido)
{
    struct Caso { const char* opcao; const char* impresso; const char* texto; };
    const Caso casos[] = {
        {"A", "S", "O sistema está configurado para não permitir alteração no pedido de vendas após o mesmo ter gerado nota fiscal!"},
        {"E", "N", "O sistema está configurado para não permitir alteração no pedido de vendas após o mesmo ter gerado nota fiscal ou reserva!"},
        {"E", "S", "O sistema está configurado para não permitir alteração no pedido de vendas após o mesmo ter gerado nota fiscal ou reserva!"},
    };
    int n = 40;
    for (const Caso& c : casos) {
        Empresa(QString("PVTRANCARESERVA = '%1'").arg(c.opcao));
        const QString numero = QString("000%1").arg(n++);
        Pedido(numero, ", IMPRESSO_NF", QString(", '%1'").arg(c.impresso));
        tela->Clear();
        EXPECT_THROW(V().Edit(), db::EAbort) << c.opcao << c.impresso;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.texto)) << c.opcao << c.impresso;
    }
    // "A" lets a queued order change
    Empresa("PVTRANCARESERVA = 'A'");
    Pedido("00050", ", IMPRESSO_NF", ", 'N'");
    V().Edit();
    V().Cancel();
}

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
    tela->Clear();
    V().Edit();
    EXPECT_TRUE(tela->History().isEmpty());
    V().Cancel();
}

TEST_F(CasosCabecalho, SenhaDaSituacaoErradaNaGravacao)
{
    Empresa("PVCONTACOMISSAO = 'X'");
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASSENHA) values (1, 'Aberto', null)");
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASSENHA) values (2, ' Aprovado ', '" + Hash("ok") + "')");
    Pedido("00042", ", ASCODIGO, ENTREGUE", ", 1, 'antes'");
    V().Edit();
    Campo("ENTREGUE").SetAsString("depois");
    Campo("ASCODIGO").SetAsInteger(2);
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(V().Post());
    EXPECT_EQ(tela->History()[tela->History().size() - 2].text,
              QString::fromUtf8("Informe a senha da Situação \"Aprovado\"."));
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Aviso: operação abortada.\nA senha informada não confere com a da Situação selecionada!"));
    EXPECT_TRUE(V().State() == db::DataSetState::dsEdit);
    EXPECT_EQ(Campo("ENTREGUE").AsString(), "antes");
    EXPECT_EQ(Campo("ASCODIGO").AsInteger(), 1);
    V().Cancel();
    EXPECT_EQ(Valor("select ASCODIGO from AVEC8501 where NUMERO_PEDIDO = '00042'").toInt(), 1);
}

TEST_F(CasosCabecalho, ExclusaoLevaAsParcelasSimuladas)
{
    Empresa("CRSALVASIMULA = 'I', SENHAEXCLUSAOVENDAS = null");
    Pedido("0000000042");
    for (const char* cli : {"00001", "00002"})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) "
                        "values ('%1', 'S00042', 1, '01', 10)").arg(cli));
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) "
            "values ('00001', 'S00042', 1, '02', 10)");
    Executa("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('0000000042', 'obs')");
    V().Delete();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '0000000042'").toInt(), 0);
    // only the order's customer and branch lose their simulated instalments
    EXPECT_EQ(Coluna("select CODIGO_CLIENTE || CODIGO_FILIAL from ACRC5001 where NUMERO_DOCUMENTO = 'S00042' order by 1"),
              (QStringList{"0000102", "0000201"}));
    EXPECT_EQ(Valor("select count(*) from AVEC85VO where VECODIGO = '0000000042'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Pedido de Vendas' and TABELA = 'AVEC8501'").toInt(), 1);
}

TEST_F(CasosCabecalho, FecharPedidoSemItens)
{
    Empresa("PVCONTACOMISSAO = 'V'");
    Pedido("00042");
    tela->AnswerQuestion("Cancelar", QString::fromUtf8("Não é possível salvar pedido sem itens!"));
    EXPECT_ANY_THROW(V().Close());
    EXPECT_TRUE(V().Active());
    EXPECT_EQ(Campo("NUMERO_PEDIDO").AsString(), "00042");
    tela->AnswerQuestion("Excluir");
    V().Close();
    EXPECT_FALSE(V().Active());
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'").toInt(), 0);
}

} // namespace
