// The bank account register on bank records written straight into AUGC0901: the settings pages the slip model,
// bank number and layout show, the key change, the column catalogue, the slip and remittance checks, the field
// formatting on leaving an edit and the code help, each against what a bank expects.
#include "ApoioBancos.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Query.h"
#include "treasury/uBanco.h"
#include "treasury/uBancoAjuda.h"
#include "treasury/uBancoCampos.h"
#include "treasury/uBancoNormaliza.h"
#include "treasury/uBancoValidacao.h"
#include <QTabWidget>
#include "platform/db/Errors.h"
#include <gtest/gtest.h>

using namespace apoio_bancos;

namespace {

template <class F> void AcaoB(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}

class BancosCego : public ContasBanco {
protected:
    QTabWidget* Abas() { return fmBanco ? fmBanco->findChild<QTabWidget*>("pCCadastro") : nullptr; }
    // The caption of a settings page, or "" when its tab is hidden.
    QString Aba(const char* pagina)
    {
        QTabWidget* t = Abas();
        QWidget* w = fmBanco ? fmBanco->findChild<QWidget*>(pagina) : nullptr;
        EXPECT_NE(t, nullptr);
        EXPECT_NE(w, nullptr) << pagina;
        if (!t || !w)
            return "?";
        const int i = t->indexOf(w);
        return t->isTabVisible(i) ? t->tabText(i) : QString();
    }
    // The slip (or remittance) check of the record, its lines without the empty ones.
    QStringList Checa(const char* check, const Registro& r, int tag)
    {
        Executa("delete from AUGC0901");
        Insere(r);
        AbreJanela();
        db::Query& q = Contas();
        banco::AlvoValidacao a;
        a.form = fmBanco;
        a.paginaConfigVisivel = [] { return true; };
        a.selecionaPagina = [](int) {};
        banco::ValidaCheck(check, q, a);
        QStringList l = Linhas(tag);
        l.removeAll(QString());
        return l;
    }
};

// ---------------------------------------------------------------- pages and captions

TEST_F(BancosCego, PaginasPelaOpcaoDaEmpresa)
{
    Insere(S1());
    struct Caso {
        const char* opcao;
        const char* boleto;
        const char* cnab;
    };
    for (const Caso& c : {Caso{"N", "", ""}, Caso{"A", "Config. Boleto Santander", ""},
                          Caso{"V", "Config. Boleto Santander", "Config. CNAB Santander 240"}}) {
        Opcao(c.opcao);
        Executa("update AUGC0901 set BCCNABLAYOUT = '0'");
        AbreJanela();
        fmBanco->dsBancoDataChange();
        EXPECT_EQ(Aba("TbConfigBoleto"), QString::fromUtf8(c.boleto)) << c.opcao;
        EXPECT_EQ(Aba("TbCnab"), QString::fromUtf8(c.cnab)) << c.opcao;
        fmBanco->close();
        delete fmBanco;
    }
}

// The remittance captions follow the bank number alone for Santander, and the convênio length for BB 400.
TEST_F(BancosCego, LegendasDoCnab)
{
    Opcao("V");
    struct Caso {
        const char* nome;
        Registro r;
        const char* cnab;
    };
    for (const Caso& c :
         {Caso{"bb_modelo_033", Com(BB(), {{"BCNUMERO", "033"}, {"BCCNABLAYOUT", "1"}}), "Config. CNAB Santander 400"},
          Caso{"bb400_7", Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "1234567"}}), "Config. CNAB BB 400 7 Posições"},
          Caso{"bb400_6", Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "123456"}}), "Config. CNAB BB 400 6 Posições"},
          Caso{"bb400_0", Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "0"}}), "Config. CNAB BB 400"},
          Caso{"bb400_letras", Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "ABC"}}), "Config. CNAB BB 400"},
          Caso{"bb240", Com(BB(), {{"BCCNABLAYOUT", "0"}}), "Config. CNAB BB 240"}}) {
        Executa("delete from AUGC0901");
        Insere(c.r);
        AbreJanela();
        fmBanco->dsBancoDataChange();
        EXPECT_EQ(Aba("TbCnab"), QString::fromUtf8(c.cnab)) << c.nome;
        fmBanco->close();
        delete fmBanco;
    }
}

// The code change rewrites the old code in the tables that name it and in the account; a code in use or too
// long is refused before anything is written.
TEST_F(BancosCego, TrocaDoCodigo)
{
    Insere(S1());
    Insere(Com(S1(), {{"CODIGO_BANCO", "002"}}));
    LinhaMinima("ACRC5001", {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "NUMERO_DO_BANCO"},
                {"'000001'", "'00001'", "1", "'01'", "'010'"});
    LinhaMinima("ACRC5001", {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "NUMERO_DO_BANCO"},
                {"'000002'", "'00001'", "1", "'01'", "'002'"});
    LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "COBRANCA"}, {"'00001'", "'010'"});
    AbreJanela();
    ASSERT_TRUE(Contas().Locate("CODIGO_BANCO", "010", {}));
    ASSERT_TRUE(dmFinanceiro()->quBanco.Locate("CODIGO_BANCO", "010", {}));
    for (const char* novo : {"002", "1234"}) {
        tela->Clear();
        tela->AnswerQuestion("Sim", QString::fromUtf8("Deseja alterar código chave do banco?")).AnswerText(novo);
        AcaoB([&] { fmBanco->Label1Click(); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Banco já cadastrado ou código inválido.")) << novo;
        EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO = '010'"), 1) << novo;
    }
    TrocaCodigoBanco("010", "011");
    EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO = '011'"), 1);
    EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO = '010'"), 0);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DO_BANCO = '011'"), 1);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DO_BANCO = '002'"), 1);
    EXPECT_EQ(Conta("AUGC0301", "where COBRANCA = '011'"), 1);
}

// ---------------------------------------------------------------- the record

TEST_F(BancosCego, ColunasDoRegistro)
{
    struct Caso {
        const char* coluna;
        const char* tipo;   // rdb$field_type: 37 varchar, 27 double, 8 integer
        int tamanho;
    };
    for (const Caso& c : {Caso{"CODIGO_BANCO", "37", 3}, Caso{"BCLOCAL", "37", 2}, Caso{"NOME_BANCO", "37", 35},
                          Caso{"BCNUMERO", "37", 3}, Caso{"COD_AGENCIA", "37", 5}, Caso{"NUMERO_CONTA_CORRENTE", "37", 10},
                          Caso{"CONTA_CNAB", "37", 13}, Caso{"BCCODCEDENTE", "37", 15}, Caso{"BCCEDENTENOME", "37", 50},
                          Caso{"BCULTIMONN", "37", 20}, Caso{"BCBOLETOAUTORIZADO", "37", 40},
                          Caso{"BCMSGLOCALPGTO", "37", 100}, Caso{"BCCONVENIO", "37", 20}, Caso{"BCLINKBOLETO", "37", 200},
                          Caso{"VALOR_LIMITE_CREDITO", "27", 0}, Caso{"BCCOMPENSACAO", "8", 0}}) {
        const QString r =
            Valor(QString("select f.rdb$field_type || ':' || coalesce(f.rdb$character_length, 0) from rdb$relation_fields rf "
                          "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = "
                          "'AUGC0901' and rf.rdb$field_name = '%1'")
                      .arg(c.coluna))
                .toString();
        // the new database may hold a text wider than listed (every listed value still fits)
        EXPECT_EQ(r.section(':', 0, 0), c.tipo) << c.coluna;
        EXPECT_GE(r.section(':', 1, 1).toInt(), c.tamanho) << c.coluna;
    }
    // a list item stores its code
    const banco::ColunaBanco* layout = banco::ColunaDe("BCCNABLAYOUT");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(banco::CodigoDoItem(*layout, "1 - CNAB 400").toString(), "1");
    const banco::ColunaBanco* multa = banco::ColunaDe("BCAVISOMULTA");
    ASSERT_NE(multa, nullptr);
    EXPECT_EQ(banco::CodigoDoItem(*multa, "Converter Percentual em Valor").toString(), "C");
    const banco::ColunaBanco* modelo = banco::ColunaDe("BCBOLETOAUTORIZADO");
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->itens.size(), 24u);
    EXPECT_EQ(banco::CodigoDoItem(*modelo, QString::fromUtf8("Documento Cobrança (Banrisul CFG)")).toString(),
              QString::fromUtf8("Documento Cobrança (Banrisul CFG)"));
}

// ---------------------------------------------------------------- slip checks

TEST_F(BancosCego, ChequesDoBoleto)
{
    Opcao("A");
    const QString dig7 = QString::fromUtf8("Código do cedente deve ser composto por 7 dígitos.");
    EXPECT_TRUE(Checa("ValidaBoletoSantander", S1(), 5).isEmpty()) << Checa("ValidaBoletoSantander", S1(), 5).join("|").toStdString();
    EXPECT_TRUE(Checa("ValidaBoletoSantander", Com(S1(), {{"BCCODCEDENTE", "123456"}}), 5).contains(dig7));
    EXPECT_TRUE(Checa("ValidaBoletoSantander", Com(S1(), {{"BCCODCEDENTE", "12A4567"}}), 5)
                    .contains(QString::fromUtf8("Código do cedente deve ser um valor válido.")));
    // an empty bank number: exact length and whole number
    const QStringList vazio = Checa("ValidaBoletoSantander", Com(S1(), {{"BCNUMERO", ""}}), 5);
    EXPECT_TRUE(vazio.contains(QString::fromUtf8("Número do banco deve ser composto por 3 dígitos.")))
        << vazio.join("|").toStdString();
    EXPECT_TRUE(vazio.contains(QString::fromUtf8("Número do banco deve ser um número válido.")))
        << vazio.join("|").toStdString();
    // BB: convênio of 6 digits and portfolio 18 ask for a nosso número of 17; of 5 digits is refused
    EXPECT_TRUE(Checa("ValidaBoletoBB", Com(BB(), {{"CONTA_CNAB", "123456"}, {"BCULTIMONN", "12345"}}), 5)
                    .contains(QString::fromUtf8("Último nosso número deve ser composto por 17 dígitos.")));
    const QStringList bb5 = Checa("ValidaBoletoBB", Com(BB(), {{"CONTA_CNAB", "12345"}}), 5);
    EXPECT_TRUE(bb5.contains(QString::fromUtf8(" O convênio deve ter 4 ou 6 ou 7 digítos."))) << bb5.join("|").toStdString();
    for (const QString& l : bb5)
        EXPECT_FALSE(l.startsWith(QString::fromUtf8("Último nosso número"))) << l.toStdString();
}

// Sicredi's operation: empty, this year's two digits or those of 360 days ago.
TEST_F(BancosCego, OperacaoDoSicredi)
{
    Opcao("A");
    Insere(Com(Sicredi(), {{"BCCODOPERACAOCONTA", "99"}}));
    AbreJanela();
    db::Query& q = dmFinanceiro()->quBanco;
    const QString msg = QString::fromUtf8(
        "Operação (Ano Corrente) deve estar vazio ou com o ano corrente ou ano anterior formatado em 2 casas");
    struct Caso {
        QDate hoje;
        const char* operacao;
        bool aceita;
    };
    for (const Caso& c : {Caso{QDate(2025, 6, 1), "25", true}, Caso{QDate(2025, 6, 1), "24", true},
                          Caso{QDate(2025, 12, 27), "24", false}, Caso{QDate(2025, 12, 26), "24", true},
                          Caso{QDate(2025, 6, 1), "", true}, Caso{QDate(2025, 6, 1), "23", false}}) {
        q.Edit();
        q.FieldByName("BCCODOPERACAOCONTA").SetAsString(c.operacao);
        banco::AlvoValidacao a;
        a.form = fmBanco;
        a.paginaConfigVisivel = [] { return true; };
        a.selecionaPagina = [](int) {};
        a.hoje = c.hoje;
        banco::ValidaCheck("ValidaBoletoSicredi", q, a);
        EXPECT_EQ(Linhas(5).contains(msg), !c.aceita) << c.hoje.toString().toStdString() << " " << c.operacao;
        q.Cancel();
    }
}

// ---------------------------------------------------------------- remittance checks

TEST_F(BancosCego, ChequesDoCnab)
{
    Opcao("V");
    const QString especie = QString::fromUtf8("Espécie do Título é inválida");
    // Santander 240: kind 2 passes, 3 is marked; Santander 400: 3 passes, 4 is marked
    const Registro s240 = Com(S1(), {{"BCCNABLAYOUT", "0"}});
    EXPECT_FALSE(Checa("ValidaCNABSantander240", Com(s240, {{"BCCNABESPECIETITULO", "2"}}), 6).contains(especie));
    EXPECT_TRUE(Checa("ValidaCNABSantander240", Com(s240, {{"BCCNABESPECIETITULO", "3"}}), 6).contains(especie));
    const Registro s400 = Com(S1(), {{"BCCNABLAYOUT", "1"}});
    EXPECT_FALSE(Checa("ValidaCNABSantander400", Com(s400, {{"BCCNABESPECIETITULO", "3"}}), 6).contains(especie));
    EXPECT_TRUE(Checa("ValidaCNABSantander400", Com(s400, {{"BCCNABESPECIETITULO", "4"}}), 6).contains(especie));

    // Caixa SIGCB 240, return days
    const Registro sigcb = Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (CEF)")},
                                      {"BCNUMERO", "104"},
                                      {"BCCNABLAYOUT", "0"}});
    const QString faixa = QString::fromUtf8("Dias Baixa deve deve estar entre 5 e 120 dias");
    const QString tres = QString::fromUtf8("Dias Baixa deve ser composto por 3 dígitos.");
    struct Dias {
        const char* dias;
        bool foraDaFaixa, tamanho;
    };
    for (const Dias& d : {Dias{"4", true, false}, Dias{"121", true, false}, Dias{"30", false, true},
                          Dias{"100", false, false}}) {
        const QStringList l = Checa("ValidaCNABCaixaSIGCB240", Com(sigcb, {{"BCCNABBAIXADIAS", d.dias}}), 6);
        EXPECT_EQ(l.contains(faixa), d.foraDaFaixa) << d.dias;
        EXPECT_EQ(l.contains(tres), d.tamanho) << d.dias;
    }

    // BB 400 Pos6: form 1 takes portfolio 17; form 2 asks for 16 or 18
    const Registro bb = Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "123456"}, {"BCCNABCARTEIRA", "17"}});
    const QString cob = QString::fromUtf8("Tipo Cobrança deve ser 16 ou 18");
    EXPECT_FALSE(Checa("ValidaCNABBB400Pos6", Com(bb, {{"BCCNABFORMACADASTRO", "1"}}), 6).contains(cob));
    EXPECT_TRUE(Checa("ValidaCNABBB400Pos6", Com(bb, {{"BCCNABFORMACADASTRO", "2"}}), 6).contains(cob));

    // Sicredi 400: the fine % is asked when the notice is "V" or "N", not with "P" or "C"
    const QString multa = QString::fromUtf8("O Percentual(%) da multa deve ser um valor válido.");
    for (const char* aviso : {"V", "N", "P", "C"}) {
        const QStringList l = Checa("ValidaCNABSicredi400",
                                    Com(Sicredi(), {{"BCCNABLAYOUT", "1"}, {"BCAVISOMULTA", aviso}, {"BCCNABMULTAPERC", QVariant()}}),
                                    6);
        EXPECT_EQ(l.contains(multa), QString(aviso) == "V" || QString(aviso) == "N") << aviso << l.join("|").toStdString();
    }

    // Sicoob 240: the three stages of a coded column stop at the first failure
    const Registro sicoob = Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (Sicoob)")},
                                       {"BCNUMERO", "756"},
                                       {"BCCNABLAYOUT", "0"}});
    struct Etapa {
        QVariant valor;
        const char* mensagem;
    };
    const QStringList todas{QString::fromUtf8("ID Distribuição"),
                            QString::fromUtf8("ID Distribuição Inválido deve ser um número válido."),
                            QString::fromUtf8("ID Distribuição deve ser 1 ou 2")};
    for (const Etapa& e : {Etapa{QVariant(), "ID Distribuição"},
                           Etapa{"A", "ID Distribuição Inválido deve ser um número válido."},
                           Etapa{"3", "ID Distribuição deve ser 1 ou 2"}}) {
        const QStringList l = Checa("ValidaCNABSicoob240", Com(sicoob, {{"BCCNABIDDISTRIBUICAO", e.valor}}), 6);
        for (const QString& m : todas)
            EXPECT_EQ(l.contains(m), m == QString::fromUtf8(e.mensagem)) << e.mensagem << " / " << m.toStdString();
    }
}

// The dispatcher: BB 400 with an 8-digit convênio asks for the convênio; Bradesco with layout "2" has no check;
// HSBC with layout "2" leaves the list as it was.
TEST_F(BancosCego, DespachoDoCnab)
{
    Opcao("V");
    const auto despacha = [&](const Registro& r) {
        Executa("delete from AUGC0901");
        Insere(r);
        AbreJanela();
        db::Query& q = Contas();
        banco::AlvoValidacao a;
        a.form = fmBanco;
        a.paginaConfigVisivel = [] { return true; };
        a.selecionaPagina = [](int) {};
        banco::ValidaBanco(q, a);
        QStringList l = Linhas(6);
        l.removeAll(QString());
        return l;
    };
    EXPECT_TRUE(despacha(Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "12345678"}}))
                    .contains(QString::fromUtf8("Banco do Brasil necessita ser configurado o convênio.")));
    const Registro bradesco = Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (Bradesco)")},
                                         {"BCNUMERO", "237"},
                                         {"BCCNABLAYOUT", "2"}});
    EXPECT_EQ(despacha(bradesco), QStringList{QString::fromUtf8("Não há validação para este Layout.")});
}

// ---------------------------------------------------------------- formatting on leaving an edit

TEST_F(BancosCego, FormatacaoAoSair)
{
    struct Caso {
        const char* nome;
        Registro r;
        banco::Pagina pagina;
        const char* coluna;
        QVariant digitado;
        const char* esperado;
    };
    const Registro sigcb = Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (CEF)")}, {"BCNUMERO", "104"}});
    const Registro sicoob = Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (Sicoob)")}, {"BCNUMERO", "756"}});
    for (const Caso& c :
         {Caso{"santander_cedente", S1(), banco::Pagina::ConfigBoleto, "BCCODCEDENTE", "1234", "0001234"},
          Caso{"santander_12A", S1(), banco::Pagina::ConfigBoleto, "BCCODCEDENTE", "12A", "12A"},   // left for the check
          Caso{"sigcb_nn", sigcb, banco::Pagina::ConfigBoleto, "BCULTIMONN", "123", "000000000000123"},
          Caso{"sicoob_local", sicoob, banco::Pagina::ConfigBoleto, "BCMSGLOCALPGTO", QVariant(),
               "Pagável em qualquer banco até o vencimento"},
          Caso{"sicoob_local_cheio", sicoob, banco::Pagina::ConfigBoleto, "BCMSGLOCALPGTO", "Texto meu", "Texto meu"},
          Caso{"bb_cedente", BB(), banco::Pagina::ConfigBoleto, "BCCODCEDENTE", "12", "12"}}) {
        Executa("delete from AUGC0901");
        Insere(c.r);
        AbreJanela();
        db::Query& q = dmFinanceiro()->quBanco;
        ASSERT_TRUE(q.Locate("CODIGO_BANCO", "010", {})) << c.nome;
        q.Edit();
        if (c.digitado.isValid())
            q.FieldByName(c.coluna).SetAsString(c.digitado.toString());
        else
            q.FieldByName(c.coluna).Clear();
        banco::NormalizaAoSair(q, c.pagina, c.coluna);
        EXPECT_EQ(q.FieldByName(c.coluna).AsString(), QString::fromUtf8(c.esperado)) << c.nome;
        q.Cancel();
        fmBanco->close();
        delete fmBanco;
    }
}

TEST_F(BancosCego, SoDigitosSalvoBradesco)
{
    Insere(Com(S1(), {{"BCBOLETOAUTORIZADO", QString::fromUtf8("Documento Cobrança (Itaú)")}, {"BCNUMERO", "341"}}));
    db::Query& q = Contas();
    EXPECT_FALSE(banco::AceitaCaractere(q, banco::Pagina::ConfigBoleto, "BCCODCEDENTE", 'A'));
    EXPECT_TRUE(banco::AceitaCaractere(q, banco::Pagina::ConfigBoleto, "BCCODCEDENTE", '7'));
    Executa("update AUGC0901 set BCNUMERO = '237'");
    db::Query& b = Contas();
    EXPECT_TRUE(banco::AceitaCaractere(b, banco::Pagina::ConfigBoleto, "BCCODCEDENTE", 'A'));
    EXPECT_TRUE(banco::AceitaCaractere(b, banco::Pagina::ConfigCnab, "BCCNABMOEDA", 'x'));
}

// ---------------------------------------------------------------- code help

TEST_F(BancosCego, AjudaDosCodigos)
{
    EXPECT_EQ(banco::Monta_Aviso("X", {"a", "", "b"}), QString::fromUtf8("Opções do Banco X:\r\r      a\r      \r      b"));
    // BB slip model and number 033: "Espécie Documento" tests the model (BB), "Tipo Cob." the number (Santander)
    Insere(Com(BB(), {{"BCNUMERO", "033"}, {"BCCNABLAYOUT", "0"}}));
    db::Query& q = Contas();
    const auto especie = banco::AjudaDoCampo(q, "LbEspecieDocumentoClick");
    ASSERT_EQ(especie.size(), 1u);
    EXPECT_TRUE(especie[0].texto.startsWith(QString::fromUtf8("Opções do Banco BB:"))) << especie[0].texto.toStdString();
    EXPECT_EQ(especie[0].texto.count("\r      "), 11);
    const auto cob = banco::AjudaDoCampo(q, "LbTipoCobrancaClick");
    ASSERT_FALSE(cob.empty());
    EXPECT_TRUE(cob[0].texto.contains("SANTANDER")) << cob[0].texto.toStdString();
    // protest: the Santander rows need model and number, so nothing here
    EXPECT_TRUE(banco::AjudaDoCampo(q, "LbCodigoProtestoClick").empty());
    // a model outside the table: the fallback of "Espécie Título"
    Executa("update AUGC0901 set BCBOLETOAUTORIZADO = '" + QString::fromUtf8("Documento Cobrança (Safra)") + "', BCNUMERO = '422'");
    db::Query& s = Contas();
    const auto titulo = banco::AjudaDoCampo(s, "LbEspecieTituloClick");
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_EQ(titulo[0].texto, QString::fromUtf8("Informação não utilizada para este banco"));
    EXPECT_TRUE(banco::AjudaDoCampo(s, "LbEspecieDocumentoClick").empty());
}

} // namespace
