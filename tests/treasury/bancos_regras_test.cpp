// The bank settings on a real database: the column catalogue against the table and the data module's lists,
// the slip and remittance checks of each bank on the plain query of the accounts (marking on the register's
// pages), and the check engine under the "C" locale.
#include "ApoioBancos.h"
#include "finance/dmFinanceiro.h"
#include "treasury/uBanco.h"
#include "treasury/uBancoAjuda.h"
#include "treasury/uBancoCampos.h"
#include "treasury/uBancoValidacao.h"
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMouseEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

// inside the helpers' namespace, so that nothing here reaches the other files of the unity build
namespace apoio_bancos {
namespace {

// Base fixture of the tests here. ContasBanco supplies the account records, the window and the
// message screen. This class adds the target object handed to the check engine and a note of the
// page the engine asked for, so a test can read the outcome from the lists, the red columns and
// paginaSelecionada.
class RegrasBanco : public ContasBanco {
protected:
    // The checks of the record, as the register runs them, marking on a register window that is not shown.
    void Valida(const Registro& r, const QDate& hoje = QDate(2025, 6, 1))
    {
        // The record goes in before the window is opened and the checks run, since the engine
        // reads the fields through the query that Contas() returns, not from values passed by the
        // test.
        Insere(r);
        // A window that a test has already opened is kept. The remittance tests depend on this:
        // they write text into a list first and then look at what the checks did to that same
        // list.
        if (!fmBanco)
            AbreJanela().hide();
        alvo.form = fmBanco;
        // The day is passed in, never taken from the clock, so rules that compare years give the
        // same answer whenever the suite runs.
        alvo.hoje = hoje;
        // The engine is told that the settings page is not showing. The request to change page is
        // answered by the callback below, which notes the tag and turns nothing.
        alvo.paginaConfigVisivel = [] { return false; };
        alvo.selecionaPagina = [this](int tag) { paginaSelecionada = tag; };
        banco::ValidaBanco(Contas(), alvo);
    }
    // The page callback captures the fixture, so the target is a member and lives exactly as long
    // as the object the callback writes to.
    banco::AlvoValidacao alvo;
    // Stays 0 until the engine asks for a page. Compare it with a page tag only after Valida.
    int paginaSelecionada = 0;
};

// Looks up each catalogue column by name among the fields of AUGC0901 and wants exactly one match.
// The test runs from catalogue to table only: a table column absent from the catalogue goes
// unnoticed.
TEST_F(RegrasBanco, CadaColunaDoCatalogoEstaNaTabela)
{
    // Missing names are gathered instead of failing at the first, so one run reports the full
    // list.
    QStringList faltam;
    for (const banco::ColunaBanco& c : banco::ColunasBanco())
        if (Conta("rdb$relation_fields", "where rdb$relation_name = 'AUGC0901' and trim(rdb$field_name) = '" +
                                             QString::fromLatin1(c.nome) + "'") != 1)
            faltam << c.nome;
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(", ").toStdString();
    // Pins the size of the catalogue. Whoever adds or removes a column there has to change this
    // number too, which also keeps the loop above from passing on an empty catalogue.
    EXPECT_EQ(banco::ColunasBanco().size(), 172u);
}

// Every list item stored by the catalogue's rule shows as that item through the data module's display text.
TEST_F(RegrasBanco, ListasDoCatalogoConcordamComOTextoDoCampo)
{
    // Edit needs a current row, so one account is stored first. The values set in the loop are
    // written over that row's edit buffer, one after the other.
    Insere(S1());
    db::Query& q = dmFinanceiro()->quBanco;
    q.Open();
    q.Edit();
    QStringList diferentes;
    int vistos = 0;
    for (const banco::ColunaBanco& c : banco::ColunasBanco()) {
        // Columns without a list have nothing to compare, and those that store the whole text have
        // no code to be turned back into an item.
        if (c.itens.empty() || c.gravacao == banco::Gravacao::TextoInteiro)
            continue;
        for (const QString& item : banco::ItensDaPagina(c, banco::Pagina::ConfigCnab)) {
            // The blank item is left out of the round trip because its code is shown as empty
            // text; the payment-kind check at the end covers it.
            if (item.isEmpty())
                continue;
            db::Field& f = q.FieldByName(c.nome);
            // The round trip: the item becomes a code, the code goes into the field, and the text
            // the field displays must be the item again. A difference means the catalogue and the
            // data module read the same code differently.
            f.SetValue(banco::CodigoDoItem(c, item));
            ++vistos;
            if (f.DisplayText() != item)
                diferentes << QString("%1: %2 -> %3").arg(c.nome, item, f.DisplayText());
        }
    }
    // Drops the edit, so none of the trial codes is posted to the account.
    q.Cancel();
    // Guards against a loop that skipped nearly everything: with few or no items compared, the
    // list of differences would be empty and the test would pass without proving much.
    EXPECT_GT(vistos, 40);
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join("\n").toStdString();
    // the blank payment-kind item stores 0, shown empty
    const banco::ColunaBanco* tipo = banco::ColunaDe("BCCNABTIPOPAG");
    EXPECT_EQ(banco::CodigoDoItem(*tipo, "").toInt(), 0);
    // For this column the stored code is the item's own text, accents and brackets included.
    EXPECT_EQ(banco::CodigoDoItem(*banco::ColunaDe("BCBOLETOAUTORIZADO"), QString::fromUtf8("Documento Cobrança (Banrisul CFG)")),
              QString::fromUtf8("Documento Cobrança (Banrisul CFG)"));
}

// One slip case, filled by position. An invalid hoje stands for 1 June 2025, and an empty linhas
// means that the full list is not compared. An empty vermelhos is still compared and demands that
// no column is red; only the single entry "?" turns that comparison off.
struct CasoBoleto {
    const char* nome;
    Registro registro;
    QDate hoje;
    QStringList linhas;      // the whole list, when given
    QStringList contem;
    QStringList naoContem;
    QStringList vermelhos;   // the red columns of the slip page, when given
};

class ChecksBoleto : public RegrasBanco, public ::testing::WithParamInterface<CasoBoleto> {};

// Runs the bank's checks on one record and reads back the slip page. The expected messages in
// contem must equal a whole line, while a text in naoContem must not occur even inside a line, so
// a fragment is enough there.
TEST_P(ChecksBoleto, MarcaEListaNaPaginaDoBoleto)
{
    const CasoBoleto& c = GetParam();
    Opcao("A");
    Valida(c.registro, c.hoje.isValid() ? c.hoje : QDate(2025, 6, 1));
    const QStringList linhas = Linhas(banco::TagConfigBoleto);
    // A clean record leaves two blank lines, so the expected list for "no errors" is {"", ""}. An
    // empty list here would skip the comparison instead.
    if (!c.linhas.isEmpty()) {
        EXPECT_EQ(linhas, c.linhas);
    }
    for (const QString& l : c.contem)
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << linhas.join("\n").toStdString();
    for (const QString& l : c.naoContem)
        for (const QString& x : linhas)
            EXPECT_FALSE(x.contains(l)) << x.toStdString();
    // The columns are compared as an ordered list, not as a set: the mismatch of assignor code and
    // account expects BCCODCEDENTE first and NUMERO_CONTA_CORRENTE second.
    if (c.vermelhos != QStringList{"?"}) {
        EXPECT_EQ(Vermelhos(banco::TagConfigBoleto), c.vermelhos);
    }
    // Under this option the slip checks must leave the remittance page without any red column,
    // whatever the case found.
    EXPECT_TRUE(Vermelhos(banco::TagConfigCnab).isEmpty());
}


// The messages are compared letter by letter, leading blanks included. An empty bank number yields
// three messages, each followed by a blank line, but marks BCNUMERO once. With a five-digit
// agreement, "12345", the rule on the last slip number stays silent, while with BB's own agreement
// the same five digits are refused for not being 17. Sicredi's previous year is accepted on 26
// December 2025 and refused on the 27th; "25" passes on the 27th as the current year. Names must
// be unique, as they become the test names.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecksBoleto,
    ::testing::Values(
        CasoBoleto{"s1_limpo", S1(), {}, {"", ""}, {}, {}, {}},
        CasoBoleto{"cedente_curto", Com(S1(), {{"BCCODCEDENTE", "123456"}}), {},
                   {"", "", u("Código do cedente deve ser composto por 7 dígitos."), ""}, {}, {}, {"BCCODCEDENTE"}},
        CasoBoleto{"cedente_letra", Com(S1(), {{"BCCODCEDENTE", "12A4567"}}), {}, {},
                   {u("Código do cedente deve ser um valor válido.")}, {}, {"BCCODCEDENTE"}},
        CasoBoleto{"numero_vazio", Com(S1(), {{"BCNUMERO", ""}}), {},
                   {"", "", u("Número do banco deve ser composto por 3 dígitos."), "",
                    u("Número do banco deve ser um número válido."), "", u("Número do Banco"), ""},
                   {}, {}, {"BCNUMERO"}},
        CasoBoleto{"bb_limpo", BB(), {}, {"", ""}, {}, {}, {}},
        CasoBoleto{"bb_nosso_numero", Com(BB(), {{"BCULTIMONN", "12345"}}), {}, {},
                   {u("Último nosso número deve ser composto por 17 dígitos.")}, {}, {"BCULTIMONN"}},
        CasoBoleto{"bb_convenio", Com(BB(), {{"CONTA_CNAB", "12345"}, {"BCULTIMONN", "12345"}}), {}, {},
                   {u(" O convênio deve ter 4 ou 6 ou 7 digítos.")}, {u("Último nosso número")}, {"CONTA_CNAB"}},
        CasoBoleto{"bb_cedente_conta", Com(BB(), {{"BCCODCEDENTE", "12346"}}), {}, {},
                   {u(" O Código do Cedente deve ser igual ao Número da Conta Corrente sem os 0 a Esquerda.")}, {},
                   {"BCCODCEDENTE", "NUMERO_CONTA_CORRENTE"}},
        CasoBoleto{"sicredi_ano_anterior_no_prazo", Sicredi(), QDate(2025, 12, 26), {"", ""}, {}, {}, {}},
        CasoBoleto{"sicredi_ano_anterior_fora", Sicredi(), QDate(2025, 12, 27), {},
                   {u("Operação (Ano Corrente) deve estar vazio ou com o ano corrente ou ano anterior formatado em 2 casas")},
                   {}, {"BCCODOPERACAOCONTA"}},
        CasoBoleto{"sicredi_ano_corrente", Com(Sicredi(), {{"BCCODOPERACAOCONTA", "25"}}), QDate(2025, 12, 27), {"", ""}, {}, {}, {}},
        CasoBoleto{"sicredi_operacao_vazia", Com(Sicredi(), {{"BCCODOPERACAOCONTA", ""}}), QDate(2025, 12, 26), {"", ""}, {}, {}, {}},
        CasoBoleto{"sicredi_dv", Com(Sicredi(), {{"BCDVBANCO", "1"}}), QDate(2025, 12, 26), {},
                   {"O DV do banco deve ser X"}, {}, {"BCDVBANCO"}},
        CasoBoleto{"multa_percentual", Com(S1(), {{"BCAVISOMULTA", "P"}, {"BCCNABMULTAPERC", QVariant()}}), {}, {},
                   {u("O Percentual(%) da multa deve ser um valor válido.")}, {}, {"?"}},
        // the interest asked by the fine notice "V", as the rule was written
        CasoBoleto{"multa_valor_pede_juros",
                   Com(S1(), {{"BCAVISOMULTA", "V"}, {"BCCNABMULTAVALOR", 2.5}, {"BCCNABJUROSPERCDIA", QVariant()}}), {}, {},
                   {u("O juros por dia deve ser um valor válido.")}, {u("O valor da multa")}, {"BCCNABJUROSPERCDIA"}}),
    [](const auto& i) { return std::string(i.param.nome); });

// One remittance case, filled by position. A null textoCnab skips the comparison of the full text,
// whereas an empty but non-null string would demand an empty list. comContendo changes how contem
// is read: without it each message must be present; with it the lines holding that text must be
// exactly those in contem, in order.
struct CasoRemessa {
    const char* nome;
    Registro registro;
    QString textoCnab;        // meErro2 whole, when given
    QStringList contem;
    QStringList naoContem;
    QString comContendo;      // the lines of meErro2 that hold this text must be exactly `contem`
};

class ChecksRemessa : public RegrasBanco, public ::testing::WithParamInterface<CasoRemessa> {};

// Builds an S1 record turned into a CEF one with layout "0". The changes of the case are applied
// last, on top of the bank's own.
Registro SIGCB(std::initializer_list<QPair<QString, QVariant>> m)
{
    return Com(Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (CEF)")}, {"BCNUMERO", "104"},
                          {"BCCNABLAYOUT", "0"}}),
               m);
}

// Only the slip model, the bank number and the layout are replaced, then the changes of the case.
// The other fields keep S1's values, so such a record can raise further messages; cases should
// therefore look for particular lines rather than expect a clean list.
Registro Banco(const char* modelo, const char* numero, const char* layout,
               std::initializer_list<QPair<QString, QVariant>> m = {})
{
    return Com(Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8(modelo)}, {"BCNUMERO", numero}, {"BCCNABLAYOUT", layout}}), m);
}

// Runs the checks with the remittance option and reads the list of the CNAB page, either whole,
// filtered by a text, or line by line, depending on what the case fills in.
TEST_P(ChecksRemessa, ListaNaPaginaDoCnab)
{
    const CasoRemessa& c = GetParam();
    Opcao("V");
    // The window has to exist before the list can be seeded on the next line; Valida then finds it
    // open and reuses it.
    AbreJanela().hide();
    // The seed tells "list rewritten" from "list not touched". For HSBC with layout 2 the text is
    // still "antes" afterwards, while Bradesco with layout 2 replaces it with the notice that
    // there is no validation.
    banco::ListaErros(fmBanco, banco::TagConfigCnab)->setPlainText("antes");
    Valida(c.registro);
    const QStringList linhas = Linhas(banco::TagConfigCnab);
    if (!c.textoCnab.isNull()) {
        EXPECT_EQ(banco::ListaErros(fmBanco, banco::TagConfigCnab)->toPlainText(), c.textoCnab);
    }
    // The exact form also catches a second message about the same field: an empty Sicoob
    // distribution must give the one line "ID Distribuição" and neither of the other two about it.
    if (!c.comContendo.isEmpty()) {
        QStringList achadas;
        for (const QString& l : linhas)
            if (l.contains(c.comContendo))
                achadas << l;
        EXPECT_EQ(achadas, c.contem) << linhas.join("\n").toStdString();
    } else {
        for (const QString& l : c.contem)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << linhas.join("\n").toStdString();
    }
    for (const QString& l : c.naoContem)
        for (const QString& x : linhas)
            EXPECT_FALSE(x.contains(l)) << x.toStdString();
}

// The cases sit on both sides of each limit. For SIGCB, 4 and 121 days fall outside 5 to 120; 30
// is inside but has two digits, so it gets the three-digit message instead; 100 meets both rules.
// For Santander the title kind depends on the layout: 3 is refused in layout "0" and accepted in
// "1", where 4 is refused. For Sicredi, the same S1 percentage is refused under fine notices V and
// N but not under P and C. For BB, portfolio 17 passes with registration form 1, while form 2
// wants 16 or 18.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecksRemessa,
    ::testing::Values(
        CasoRemessa{"sigcb_baixa_4", SIGCB({{"BCCNABBAIXADIAS", 4}}), {}, {"Dias Baixa deve deve estar entre 5 e 120 dias"}, {}, {}},
        CasoRemessa{"sigcb_baixa_121", SIGCB({{"BCCNABBAIXADIAS", 121}}), {}, {"Dias Baixa deve deve estar entre 5 e 120 dias"}, {}, {}},
        CasoRemessa{"sigcb_baixa_30", SIGCB({{"BCCNABBAIXADIAS", 30}}), {}, {u("Dias Baixa deve ser composto por 3 dígitos.")},
                    {"entre 5 e 120"}, {}},
        CasoRemessa{"sigcb_baixa_100", SIGCB({{"BCCNABBAIXADIAS", 100}}), {}, {}, {"Dias Baixa"}, {}},
        CasoRemessa{"santander240_especie_2", Com(S1(), {{"BCCNABLAYOUT", "0"}, {"BCCNABESPECIETITULO", 2}}), {}, {},
                    {u("Espécie do Título é inválida")}, {}},
        CasoRemessa{"santander240_especie_3", Com(S1(), {{"BCCNABLAYOUT", "0"}, {"BCCNABESPECIETITULO", 3}}), {},
                    {u("Espécie do Título é inválida")}, {}, {}},
        CasoRemessa{"santander400_especie_3", Com(S1(), {{"BCCNABLAYOUT", "1"}, {"BCCNABESPECIETITULO", 3}}), {}, {},
                    {u("Espécie do Título é inválida")}, {}},
        CasoRemessa{"santander400_especie_4", Com(S1(), {{"BCCNABLAYOUT", "1"}, {"BCCNABESPECIETITULO", 4}}), {},
                    {u("Espécie do Título é inválida")}, {}, {}},
        CasoRemessa{"santander240_moeda_0", Com(S1(), {{"BCCNABLAYOUT", "0"}, {"BCCNABMOEDA", 0}}), {}, {},
                    {u("Código da moeda é inválido")}, {}},
        CasoRemessa{"santander240_moeda_9", Com(S1(), {{"BCCNABLAYOUT", "0"}, {"BCCNABMOEDA", 9}}), {},
                    {u("Código da moeda é inválido")}, {}, {}},
        CasoRemessa{"sicoob_distribuicao_vazia", Banco("Documento Cobrança (Sicoob)", "756", "0", {{"BCCNABIDDISTRIBUICAO", ""}}),
                    {}, {u("ID Distribuição")}, {}, u("Distribuição")},
        CasoRemessa{"sicoob_distribuicao_letra", Banco("Documento Cobrança (Sicoob)", "756", "0", {{"BCCNABIDDISTRIBUICAO", "A"}}),
                    {}, {u("ID Distribuição Inválido deve ser um número válido.")}, {}, u("Distribuição")},
        CasoRemessa{"sicoob_distribuicao_3", Banco("Documento Cobrança (Sicoob)", "756", "0", {{"BCCNABIDDISTRIBUICAO", "3"}}),
                    {}, {u("ID Distribuição deve ser 1 ou 2")}, {}, u("Distribuição")},
        CasoRemessa{"bradesco_layout_2", Banco("Documento Cobrança (Bradesco)", "237", "2"),
                    u("Não há validação para este Layout."), {}, {}, {}},
        CasoRemessa{"hsbc_layout_2", Banco("Documento Cobrança (HSBC)", "399", "2"), "antes", {}, {}, {}},
        CasoRemessa{"sicredi400_multa_V", Banco("Documento Cobrança (Sicredi)", "748", "1", {{"BCAVISOMULTA", "V"}}), {},
                    {u("O Percentual(%) da multa deve ser um valor válido.")}, {}, {}},
        CasoRemessa{"sicredi400_multa_N", Banco("Documento Cobrança (Sicredi)", "748", "1", {{"BCAVISOMULTA", "N"}}), {},
                    {u("O Percentual(%) da multa deve ser um valor válido.")}, {}, {}},
        CasoRemessa{"sicredi400_multa_P", Banco("Documento Cobrança (Sicredi)", "748", "1", {{"BCAVISOMULTA", "P"}}), {}, {},
                    {"O Percentual(%) da multa"}, {}},
        CasoRemessa{"sicredi400_multa_C", Banco("Documento Cobrança (Sicredi)", "748", "1", {{"BCAVISOMULTA", "C"}}), {}, {},
                    {"O Percentual(%) da multa"}, {}},
        CasoRemessa{"bb400pos6_cadastro_1", Com(BB(), {{"BCCNABLAYOUT", "1"}, {"BCCNABFORMACADASTRO", "1"}, {"BCCNABCARTEIRA", "17"}}),
                    {}, {}, {u("Tipo Cobrança deve ser")}, {}},
        CasoRemessa{"bb400pos6_cadastro_2", Com(BB(), {{"BCCNABLAYOUT", "1"}, {"BCCNABFORMACADASTRO", "2"}, {"BCCNABCARTEIRA", "17"}}),
                    {}, {u("Tipo Cobrança deve ser 16 ou 18")}, {}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Without a valid agreement the BB 400 list says so whole, and the agreement of the slip page is marked.
TEST_F(RegrasBanco, BB400SemConvenioMarcaNaPaginaDoBoleto)
{
    Opcao("V");
    // Eight digits is not one of the accepted lengths 4, 6 or 7, so BB's layout "1" has no
    // agreement to work with.
    Valida(Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "12345678"}}));
    const QString mensagem = u("Banco do Brasil necessita ser configurado o convênio.");
    // Compared whole: without an agreement this notice is the entire remittance list, with no
    // other message before or after it.
    EXPECT_EQ(banco::ListaErros(fmBanco, banco::TagConfigCnab)->toPlainText(), mensagem);
    EXPECT_TRUE(Vermelhos(banco::TagConfigBoleto).contains("CONTA_CNAB"));
    EXPECT_TRUE(Linhas(banco::TagConfigBoleto).contains(u(" O convênio deve ter 4 ou 6 ou 7 digítos.")));
    EXPECT_TRUE(Linhas(banco::TagConfigBoleto).contains(mensagem));
    // The engine must ask for the slip page, where the wrong field is, even though the remittance
    // was being checked.
    EXPECT_EQ(paginaSelecionada, banco::TagConfigBoleto);
}

// The field checks as a pt-BR station reads them, whatever the process locale; without a form the message
// goes to the box and the action ends.
TEST_F(RegrasBanco, ValorDecimalComVirgulaEmQualquerLocale)
{
    // A default-constructed QLocale copies the current default, which is kept here for the restore
    // below.
    const QLocale antes;
    // The "C" locale has a decimal point, the opposite of what the checks expect. If they followed
    // the process default, "2,5" would be refused and "2.5" accepted.
    QLocale::setDefault(QLocale::c());
    // The odd values go into text columns, which hold them exactly as typed; only the checks
    // decide whether they are numbers.
    Insere(Com(S1(), {{"BCCODCEDENTE", "2,5"}, {"BCULTIMONN", "2.5"}, {"BCCEDENTENOME", "-12"}}));
    db::Query& q = Contas();
    AbreJanela().hide();
    banco::AlvoValidacao a;
    a.form = fmBanco;
    // The single checks are called directly, without ValidaBanco, so the page that receives their
    // messages has to be set by hand.
    a.TagPaginaValidada = banco::TagConfigBoleto;
    banco::MarcaFundoVermelho(a, {}, {}, true);
    EXPECT_TRUE(banco::ValidaReal(q, a, "X", "BCCODCEDENTE", 0));
    EXPECT_FALSE(banco::ValidaReal(q, a, "Y", "BCULTIMONN", 0));
    // A leading minus sign is part of a valid whole number, so "-12" passes.
    EXPECT_TRUE(banco::ValidaInteiro(q, a, "Z", "BCCEDENTENOME", 0));
    // The length is that of the text, sign included: "-12" counts as 3 against a maximum of 2.
    EXPECT_FALSE(banco::ValidaTamanho(q, a, true, "W", "BCCEDENTENOME", 2));
    // Each refusal adds its message and a blank line, and an accepted value adds nothing, so X and
    // Z leave no trace in the list.
    EXPECT_EQ(Linhas(banco::TagConfigBoleto),
              QStringList({u("Y deve ser um valor válido."), "", u("W deve ser composto por no máximo 2 dígitos."), ""}));
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests. The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    QLocale::setDefault(antes);

    banco::AlvoValidacao semForm;
    EXPECT_THROW(banco::ValidaVazio(q, semForm, "Sem nome", "CONTA_CNAB"), db::EAbort);
    // The text given to ValidaVazio is shown as it stands, with nothing added around it.
    EXPECT_EQ(tela->LastMessage(), "Sem nome");
}

// Caixa SIGCB's cedente: checked for 6 characters under the message that speaks of 7.
TEST_F(RegrasBanco, CedenteCaixaSIGCBComAsMensagensDoBanco)
{
    Opcao("A");
    Valida(SIGCB({{"BCCODCEDENTE", "1234567"}}));
    EXPECT_TRUE(Linhas(banco::TagConfigBoleto)
                    .contains(u("Código do cedente deve ser composto por 7 dígitos, sendo o último o Dígito Verificador.")));
}

// ---------------------------------------------------------------- code help
struct CaixaEsperada {
    QString titulo;         // "" for the fallback notice
    int linhas;
    QStringList algumas;    // line number (1-based) ":" text, or the whole lines when linhas is 0
    bool extenso = false;
};

// One help request: a record, the name of the click handler and the boxes expected in order. An
// empty caixas means that no box appears at all, which differs from one box with an empty title,
// the notice that the bank does not use the information. Safra shows both: protest gives none,
// interest gives the notice.
struct CasoAjuda {
    const char* nome;
    Registro registro;
    const char* handler;
    std::vector<CaixaEsperada> caixas;
};

class AjudaBanco : public RegrasBanco, public ::testing::WithParamInterface<CasoAjuda> {};

// Same record as Banco, with the layout defaulting to "0" for the cases in which the layout is not
// the point.
Registro Modelo(const char* modelo, const char* numero, const char* layout = "0", std::initializer_list<QPair<QString, QVariant>> m = {})
{
    return Banco(modelo, numero, layout, m);
}

// Asks for the help directly from the query, with no window involved, and takes each box's text
// apart: a heading, an empty part, then the option lines.
TEST_P(AjudaBanco, MostraAsOpcoesDoBanco)
{
    const CasoAjuda& c = GetParam();
    Insere(c.registro);
    db::Query& q = Contas();
    const std::vector<banco::CaixaAjuda> caixas = banco::AjudaDoCampo(q, c.handler);
    // Has to stop the test on a mismatch, because the loop uses the same index on the expected
    // boxes.
    ASSERT_EQ(caixas.size(), c.caixas.size());
    for (size_t i = 0; i < caixas.size(); ++i) {
        const CaixaEsperada& e = c.caixas[i];
        EXPECT_EQ(caixas[i].extenso, e.extenso);
        if (e.titulo.isEmpty()) {
            EXPECT_EQ(caixas[i].texto, u("Informação não utilizada para este banco"));
            continue;
        }
        // The boxes separate lines with a bare carriage return. "Opções do Banco SICREDI:\r\r
        // 1 - COM Registro" splits into the heading, an empty part and the first option, hence the
        // minimum of two parts and the loop starting at 2.
        const QStringList partes = caixas[i].texto.split('\r');
        ASSERT_GE(partes.size(), 2);
        EXPECT_EQ(partes[0], u("Opções do Banco ") + e.titulo + ":");
        EXPECT_EQ(partes[1], "");
        QStringList linhas;
        for (int k = 2; k < partes.size(); ++k) {
            EXPECT_TRUE(partes[k].startsWith("      "));
            // Cuts the six blanks of indentation just checked, so the cases can state the option
            // text alone; trailing blanks stay and do count.
            linhas << partes[k].mid(6);
        }
        if (e.linhas == 0) {
            EXPECT_EQ(linhas, e.algumas);
            continue;
        }
        EXPECT_EQ(linhas.size(), e.linhas) << e.titulo.toStdString();
        for (const QString& a : e.algumas)
            EXPECT_EQ(linhas.value(a.section(':', 0, 0).toInt() - 1), a.section(':', 1)) << a.toStdString();
    }
    // Reading the help must leave the query browsing, with no edit begun on the account.
    EXPECT_EQ(q.State(), db::DataSetState::dsBrowse);
}

// An empty title for the cases that expect the "not used for this bank" notice; the line count
// given beside it is then ignored.
const QString fallback;

// Slip model and bank number both matter: a BB model with number "033" gets Santander's collection
// and currency lists but BB's document kinds, and "33" without the zero gets the notice. For BB's
// layout "1" the agreement is weighed as a number: 999999 has portfolio help and no collection
// help, 1000000 has collection help, 1234567 has no portfolio help, and "abc" gives no box. Itaú's
// messages fill three boxes of 27, 26 and 17 lines, while the 66 lines of CEF's layout "2" come in
// one box marked extenso.
INSTANTIATE_TEST_SUITE_P(
    Casos, AjudaBanco,
    ::testing::Values(
        CasoAjuda{"sicredi_tipo_cobranca", Modelo("Documento Cobrança (Sicredi)", "748"), "lbTipoCobrancaBolClick",
                  {{"SICREDI", 0, {"1 - COM Registro", "3 - SEM Registro"}}}},
        CasoAjuda{"bb_033_tipo_cob", Modelo("Documento Cobrança (BB)", "033"), "LbTipoCobrancaClick", {{"SANTANDER", 5, {}}}},
        CasoAjuda{"bb_033_moeda", Modelo("Documento Cobrança (BB)", "033"), "LbCodigoMoedaClick", {{"SANTANDER", 0, {"00 - REAL"}}}},
        CasoAjuda{"bb_033_especie_doc", Modelo("Documento Cobrança (BB)", "033"), "LbEspecieDocumentoClick",
                  {{"BB", 11, {"1:DM(02) - DUPLICATA MERCANTIL", "11:OU(99) - Outros"}}}},
        CasoAjuda{"bb_33_sem_banco", Modelo("Documento Cobrança (BB)", "33"), "LbTipoCobrancaClick", {{fallback, 0, {}}}},
        CasoAjuda{"itau_msg_protesto", Modelo("Documento Cobrança (Itaú)", "341", "2"), "LbCodigoProtestoClick",
                  {{u("Itaú 400"), 27, {u("7:09 PROTESTAR(emite aviso ao sacado após XX dias do vencimento, e envia ao cartório após 5 dias úteis)")}},
                   {u("Itaú 400 continuação"), 26, {}}, {u("Itaú 400 continuação"), 17, {}}}},
        CasoAjuda{"itau_msg_segunda", Modelo("Documento Cobrança (Itaú)", "341", "2"), "laSegundaInstrucaoClick",
                  {{u("Itaú 400"), 27, {"7:09 PROTESTAR"}}, {u("Itaú 400 continuação"), 26, {}},
                   {u("Itaú 400 continuação"), 17, {}}}},
        CasoAjuda{"sigcb_movimento_400", Modelo("Documento Cobrança (CEF)", "104", "2"), "LbCodMovimentoClick",
                  {{"CEF SIGCB 400", 66, {}, true}}},
        CasoAjuda{"sigcb_movimento_240", Modelo("Documento Cobrança (CEF)", "104", "0"), "LbCodMovimentoClick",
                  {{"CEF SIGCB 240", 24, {u("1:01 - Entrada de Título")}}}},
        CasoAjuda{"especie240_sigcb", Modelo("Documento Cobrança (CEF)", "104", "1"), "LbEspecieTituloClick",
                  {{"CEF SIGCB 240", 26, {"1:01(CH) - Cheque", "26:99(OU) - Outros"}}}},
        CasoAjuda{"especie240_sicob", Modelo("Documento Cobrança (CEF Novo)", "104", "0"), "LbEspecieTituloClick",
                  {{"CEF SICOB 240", 23, {"1:01 CH Cheque", "23:99 OU Outros"}}}},
        CasoAjuda{"especie240_bb", Modelo("Documento Cobrança (BB)", "001", "0"), "LbEspecieTituloClick",
                  {{"BB 240", 32, {u("25:25 Cédula de Produto Rural"), "32:99 Outros"}}}},
        CasoAjuda{"especie240_sicoob", Modelo("Documento Cobrança (Sicoob)", "756", "0"), "LbEspecieTituloClick",
                  {{"SICOOB 240", 26, {"1:1 - CH Cheque", u("25:25 - Cédula de Produto Rural "), "26:99 - Outros"}}}},
        CasoAjuda{"hsbc240_especie_doc", Modelo("Documento Cobrança (HSBC)", "399", "0"), "LbEspecieDocumentoClick",
                  {{"HSBC 240", 17, {"14:"}}}},
        CasoAjuda{"safra_juros", Modelo("Documento Cobrança (Safra)", "422"), "LbCodigoJurosClick", {{fallback, 0, {}}}},
        CasoAjuda{"safra_desconto", Modelo("Documento Cobrança (Safra)", "422"), "LbCodigoDescontoClick", {{fallback, 0, {}}}},
        CasoAjuda{"safra_protesto", Modelo("Documento Cobrança (Safra)", "422"), "LbCodigoProtestoClick", {}},
        CasoAjuda{"bb_msg_protesto", Modelo("Documento Cobrança (BB)", "001", "2"), "LbCodigoProtestoClick", {}},
        CasoAjuda{"bb_msg_segunda", Modelo("Documento Cobrança (BB)", "001", "2"), "laSegundaInstrucaoClick", {}},
        CasoAjuda{"bb_msg_juros", Modelo("Documento Cobrança (BB)", "001", "2"), "LbCodigoJurosClick", {}},
        CasoAjuda{"bb400_carteira_6", Modelo("Documento Cobrança (BB)", "001", "1", {{"CONTA_CNAB", "999999"}}),
                  "lbCodigoCarteiraClick", {{u("BB 400 6 Posições"), 6, {"1:CARTEIRA DE COBRANÇA"}}}},
        CasoAjuda{"bb400_carteira_6_sem_cadastro",
                  Modelo("Documento Cobrança (BB)", "001", "1", {{"CONTA_CNAB", "1"}, {"BCCNABFORMACADASTRO", "2"}}),
                  "lbCodigoCarteiraClick", {{u("BB 400 6 Posições"), 3, {}}}},
        CasoAjuda{"bb400_carteira_7", Modelo("Documento Cobrança (BB)", "001", "1", {{"CONTA_CNAB", "1234567"}}),
                  "lbCodigoCarteiraClick", {}},
        CasoAjuda{"bb400_tipo_cob_7", Modelo("Documento Cobrança (BB)", "001", "1", {{"CONTA_CNAB", "1000000"}}),
                  "LbTipoCobrancaClick", {{"BB 400", 8, {"1:CARTEIRAS 11 ou 17:", "6:"}}}},
        CasoAjuda{"bb400_tipo_cob_6", Modelo("Documento Cobrança (BB)", "001", "1", {{"CONTA_CNAB", "999999"}}),
                  "LbTipoCobrancaClick", {}},
        CasoAjuda{"bb400_convenio_texto", Modelo("Documento Cobrança (BB)", "001", "1", {{"CONTA_CNAB", "abc"}}),
                  "lbCodigoCarteiraClick", {}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A label's click shows its boxes: the long list in the long-text window, the others as notices.
TEST_F(RegrasBanco, RotuloMostraAjudaSemMudarORegistro)
{
    Insere(Modelo("Documento Cobrança (Sicredi)", "748"));
    AbreJanela();
    // The label is found by its object name, which is the handler name used in the cases above
    // without the final "Click".
    QLabel* l = fmBanco->findChild<QLabel*>("lbTipoCobrancaBol");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    // Earlier messages are dropped, so the last one read below can only come from this click.
    tela->Clear();
    // Only the release is sent, with no press before it: the release by itself must open the help.
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l, &solta);
    EXPECT_EQ(tela->LastMessage(), u("Opções do Banco SICREDI:\r\r      1 - COM Registro\r      3 - SEM Registro"));
    // This looks at the data module's own query, the one the register edits, whereas the cases
    // above look at the query from Contas().
    EXPECT_EQ(dmFinanceiro()->quBanco.State(), db::DataSetState::dsBrowse);
}

} // namespace
} // namespace apoio_bancos
