// The national code lists loaded from a stand-in of the web panel on 127.0.0.1: a kind's list replaced in
// one unit, the registers the NCM, CFOP and card-brand kinds feed, the replies that count as none, the bad
// replies that leave the list as it was, the notices and the progress window a user sees, and its stop.
#include "BancoRegistrosFiscais.h"
#include "core/uDataSetAcima.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/net/Http.h"
#include "platform/os/Settings.h"
#include "shared/uProgresso.h"
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// tests/shared/servidores/http_tabelas.py: answers the reply set for each ID and counts the requests
class ServidorTabelas {
public:
    // The script prints the port it listens on as its first line, and the loop waits for that
    // whole line before the address is built. It gives up when ten seconds pass without output;
    // the address then has no port and the requests fail.
    ServidorTabelas()
    {
        p_.setProgram("/usr/bin/python3");
        p_.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/http_tabelas.py"});
        p_.start();
        if (p_.waitForStarted(10000))
            while (!p_.canReadLine() && p_.waitForReadyRead(10000)) {
            }
        base_ = "http://127.0.0.1:" + QString::fromLatin1(p_.readLine().trimmed());
    }
    // The wait lets the killed process end before p_ is destroyed, as QProcess must not be
    // destroyed while its process still runs.
    ~ServidorTabelas()
    {
        p_.kill();
        p_.waitForFinished(5000);
    }
    QString Endereco() const { return base_ + "/tabelas"; }
    // Setting a reply also restarts the count for that kind, so a test that counts requests sets
    // the reply first, even when the text is unchanged. The reply then serves any number of loads.
    void Resposta(const QString& tipo, const QString& texto, bool html = false)
    {
        net::HttpPost(net::UrlWithQuery(base_ + "/resposta", {{"ID", tipo}, {"tipo", html ? "html" : "texto"}}),
                      texto.toUtf8(), "text/plain; charset=utf-8");
    }
    // the requests of the kind since its reply was set, and the path of the last one as it came
    std::pair<int, QString> Pedidos(const QString& tipo)
    {
        // The answer is the count on the first line and the path on the second; value() turns a
        // missing line into 0 or an empty string instead of failing.
        const QStringList l = net::HttpGet(net::UrlWithQuery(base_ + "/contagem", {{"ID", tipo}})).Text().split('\n');
        return {l.value(0).toInt(), l.value(1)};
    }

private:
    QProcess p_;
    QString base_;
};

const QString semConexao = QStringLiteral("Não foi possível se conectar no servidor.\rTente novamente após alguns minutos.");
const QString sucesso = QStringLiteral("Operação efetuada com sucessso.");
// The trailing blank belongs to the text, as the tests compare it whole.
const QString busca = QStringLiteral("Aguarde. Buscando informações na Web... ");

// One server process serves the whole suite, while the settings are written anew before each test.
// Replies stay on the server from one test to the next, so each test sets those it depends on.
class CargaTabelasWeb : public BancoRegistrosFiscais {
protected:
    static void SetUpTestSuite() { servidor = std::make_unique<ServidorTabelas>(); }
    // Ends the process with the suite instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { servidor.reset(); }
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        // Written for each test because one of them blanks the address to check a load without it.
        os::WriteSetting("Fiscal/EnderecoCargaTabelas", servidor->Endereco());
        // Keeps the tests that make the loader ask again and again, up to 17 times for one load,
        // from taking long.
        os::WriteSetting("Fiscal/IntervaloCargaTabelasMs", 1);
    }
    // the texts the progress window showed, move by move
    QStringList Andamento() const
    {
        QStringList t;
        for (const ui::ProgressShown& p : tela->Progress())
            t << p.text;
        return t;
    }
    // the kind's rows, "IGCODIGO|IGTAGCODIGO|IGTAGDESCRICAO|IGGRUPOCST|IGCODIGOPAI" by code
    QStringList Linhas(const QString& tipo)
    {
        // In Firebird a null in a concatenation makes the whole text null, and LIST skips nulls,
        // so without the coalesces a row with an empty column would vanish from the result. A null
        // parent is written as "null" to tell it from 0 and from blank.
        const QString t = Valor("select list(l, ascii_char(10)) from (select IGCODIGO || '|' || coalesce(IGTAGCODIGO, '')"
                                " || '|' || coalesce(IGTAGDESCRICAO, '') || '|' || coalesce(IGGRUPOCST, '') || '|' ||"
                                " coalesce(IGCODIGOPAI, 'null') as l from AFVC09IG where IGID = '" + tipo +
                                "' order by IGCODIGO)")
                              .toString();
        // Splitting an empty text would give a list of one empty string, which would not compare
        // equal to no rows.
        return t.isEmpty() ? QStringList() : t.split('\n');
    }
    // parada: the move of the progress window that presses its stop (0: none)
    bool Carga(const QString& tipo, const QString& resposta = {}, bool aviso = true, bool comSplash = true,
               int parada = 0)
    {
        // Drops what earlier loads showed, so the messages and progress moves checked afterwards
        // belong to this load alone.
        tela->Clear();
        if (parada > 0)
            tela->StopProgressAt(parada);
        return Fiscal().CargaWebAFVC09IG(tipo, resposta, aviso, comSplash);
    }
    static inline std::unique_ptr<ServidorTabelas> servidor;
};

TEST_F(CargaTabelasWeb, ListaDoTipoSubstituidaEOferecida)
{
    // A row of another kind, to show that loading CEST replaces only the CEST rows.
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO) values (99, 'NCM', '84713012', 'NCM')");
    // a page served as HTML is read as a browser shows it
    servidor->Resposta("CEST", "<html><body><p>#QKBEGIN#10;x;0100100;a;b;Pe&ccedil;as automotivas;G1;0#"
                               "11;x;0100200;a;b;Outras pe&ccedil;as;G1;10#QKEND#</p></body></html>",
                       true);
    EXPECT_TRUE(Carga("CEST"));
    EXPECT_EQ(Linhas("CEST"), (QStringList{"10|0100100|Peças automotivas|G1|0", "11|0100200|Outras peças|G1|10"}));
    EXPECT_EQ(Linhas("NCM"), QStringList{"99|84713012|NCM||null"});
    EXPECT_EQ(tela->MessageTexts(), QStringList{sucesso});
    // The first two moves are the window being shown and the page being read. The record texts
    // count from zero, so two records give "0 de 1" and "1 de 1".
    EXPECT_EQ(Andamento(), (QStringList{busca, busca, "Aguarde. Atualizando 0 de 1 Registros... ",
                                        "Aguarde. Atualizando 1 de 1 Registros... "}));
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
    }
    // The window pointer may still be null when no run has created it, so it is tested before use.
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    const auto [pedidos, caminho] = servidor->Pedidos("CEST");
    // One request is enough, as the first reply already holds the end marker.
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(caminho.endsWith("?ID=CEST")) << caminho.toStdString();

    db::Query lista(&dm->Database1, &dm->IBTransaction1, "quImpostosGerais");
    Fiscal().CarregaImpostosGerais(lista, "CEST");
    ASSERT_TRUE(lista.Active());
    EXPECT_EQ(lista.RecNo(), 1);
    EXPECT_EQ(lista.FieldByName("IGDESCCOD").AsString(), "0100100-Peças automotivas");
    EXPECT_EQ(lista.RecordCount(), 2);
    lista.Close();

    // a second load replaces the list whole
    servidor->Resposta("CEST", "#QKBEGIN#12;x;0100300;a;b;Terceira;G2#QKEND#");
    EXPECT_TRUE(Carga("CEST"));
    // This record stops at the seventh field; the missing parent is stored as null, not as 0.
    EXPECT_EQ(Linhas("CEST"), QStringList{"12|0100300|Terceira|G2|null"});
}

TEST_F(CargaTabelasWeb, TipoComBrancoVaiCodificado)
{
    servidor->Resposta("NCM 2", "#QKBEGIN#1;x;01;a;b;Um;G#QKEND#");
    EXPECT_TRUE(Carga("NCM 2", "Ambos", false, false));
    // The blank must travel as %20, and the server reports the path as it came, before any
    // decoding.
    EXPECT_TRUE(servidor->Pedidos("NCM 2").second.endsWith("?ID=NCM%202")) << servidor->Pedidos("NCM 2").second.toStdString();
    EXPECT_EQ(Linhas("NCM 2"), QStringList{"1|01|Um|G|null"});
    // With both aviso and comSplash false, a load that succeeds shows neither a message nor a
    // progress move.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(tela->Progress().isEmpty());
}

TEST_F(CargaTabelasWeb, SemRespostaAvisaENaoMexe)
{
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO) values (1, 'CEST', '0100100')");
    // The first two hold the end marker but at index 0 and 1, and still count as no reply. The
    // next test has it at index 11, after "sem inicio ", and there it is accepted as a reply
    // without records.
    for (const char* resposta : {"#QKEND#", "x#QKEND#", ""}) {
        SCOPED_TRACE(resposta);
        servidor->Resposta("CEST", resposta);
        EXPECT_FALSE(Carga("CEST"));
        // A reply that counts as none is asked for 17 times before the loader gives up with the
        // connection notice.
        EXPECT_EQ(servidor->Pedidos("CEST").first, 17);
        EXPECT_EQ(tela->MessageTexts(), QStringList{semConexao});
        EXPECT_EQ(Andamento().value(0), busca);
        EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
        EXPECT_EQ(Linhas("CEST"), QStringList{"1|0100100|||null"});
    }
    // without an address nothing is asked
    os::WriteSetting("Fiscal/EnderecoCargaTabelas", "");
    // The reply is a good one and its setting brings the count to 0, so the 0 below proves that no
    // request was made.
    servidor->Resposta("CEST", "#QKBEGIN#2;x;0100200;a;b;Dois;G#QKEND#");
    EXPECT_FALSE(Carga("CEST"));
    EXPECT_EQ(servidor->Pedidos("CEST").first, 0);
    EXPECT_EQ(tela->MessageTexts(), QStringList{semConexao});
    // the server's weekly check: no progress window, no final notice, the connection notice all the same
    os::WriteSetting("Fiscal/EnderecoCargaTabelas", servidor->Endereco());
    servidor->Resposta("FUSO", "");
    // Turning aviso off silences the closing notice only; a failed connection is still told.
    EXPECT_FALSE(Carga("FUSO", {}, false, false));
    EXPECT_EQ(tela->MessageTexts(), QStringList{semConexao});
    EXPECT_TRUE(tela->Progress().isEmpty());
    servidor->Resposta("FUSO", "#QKBEGIN#31;x;-03:00;a;b;Brasília;#QKEND#");
    EXPECT_TRUE(Carga("FUSO", {}, false, false));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(tela->Progress().isEmpty());
    EXPECT_EQ(Linhas("FUSO"), QStringList{"31|-03:00|Brasília||null"});
}

TEST_F(CargaTabelasWeb, SemRegistrosNadaMudaENaoDizSucesso)
{
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO) values (1, 'CEST', '0100100')");
    // No text between the markers, only blank records, and no start marker: each is a complete
    // reply without records, so it is asked for once and not 17 times, and it has its own notice.
    for (const char* resposta : {"#QKBEGIN##QKEND#", "#QKBEGIN# # #QKEND#", "sem inicio #QKEND#"}) {
        SCOPED_TRACE(resposta);
        servidor->Resposta("CEST", resposta);
        EXPECT_FALSE(Carga("CEST"));
        EXPECT_EQ(servidor->Pedidos("CEST").first, 1);
        EXPECT_EQ(tela->MessageTexts(), QStringList{"Nenhum registro foi retornado pelo servidor."});
        EXPECT_EQ(Linhas("CEST"), QStringList{"1|0100100|||null"});
    }
}

TEST_F(CargaTabelasWeb, RegistroInvalidoDesfazACargaToda)
{
    for (int i = 1; i <= 5; ++i)
        Executa(QString("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO) values (%1, 'CEST', 'velho%1')").arg(i));
    // Taken before the loads, so the comparison below covers every row and column the helper
    // lists, not just the number of rows.
    const QStringList antes = Linhas("CEST");
    // Each reply breaks at another place: a code that is not a number after a good first record, a
    // code with text behind the number, and a bad parent in the middle. The good records before
    // the bad one must be undone together with the removal of the old rows.
    const std::vector<QString> respostas{
        "#QKBEGIN#20;x;A;a;b;Um;G#1x;x;B;a;b;Dois;G#QKEND#",
        "#QKBEGIN#1 or 1=1;x;A;a;b;Um;G#QKEND#",
        // the third of five fails: its pai is not a number
        "#QKBEGIN#21;x;A;a;b;Um;G;#22;x;B;a;b;Dois;G;#23;x;C;a;b;Tres;G;x#24;x;D;a;b;Quatro;G;#25;x;E;a;b;Cinco;G;#QKEND#",
    };
    for (const QString& r : respostas) {
        SCOPED_TRACE(r.toStdString());
        servidor->Resposta("CEST", r);
        EXPECT_FALSE(Carga("CEST"));
        EXPECT_EQ(Linhas("CEST"), antes);
        EXPECT_FALSE(tela->MessageTexts().contains(sucesso));
    }
    // Each of the three refused replies leaves one row in the error log.
    errosEsperados = 3;
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'CargaWebAFVC09IG'").toInt(), 3);
}

TEST_F(CargaTabelasWeb, NCMRegistraOuAtualizaAsClassificacoes)
{
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLDESCNCM) values (1, '84713012', 'Computadores',"
            " 'Antiga')");
    const QString resposta = "#QKBEGIN#1;x;84713012;a;b;Máquinas automáticas;G1;#2;x;85171231;a;b;Telefones celulares;G1;#QKEND#";
    servidor->Resposta("NCM", resposta);
    EXPECT_TRUE(Carga("NCM", "Registrar"));
    EXPECT_EQ(Valor("select FLDESCNCM from AFVC1201 where CODIGO = 1").toString(), "Antiga");
    // The new row takes the CODIGO after the existing 1, and the cast makes it print as a plain 2.
    // DESCRICAO_CF is 85171231 grouped as 8517.12.31.
    EXPECT_EQ(Valor("select cast(CODIGO as integer) || '|' || DESCRICAO_CF || '|' || FLDESCNCM from AFVC1201 where NUMERO_CF = '85171231'")
                  .toString(),
              "2|8517.12.31|Telefones celulares");
    EXPECT_EQ(Linhas("NCM").size(), 2);

    // Takes the second classification away again, so "Atualizar" meets a code that is not
    // registered. It must update CODIGO 1 and leave the register with a single row, while the list
    // still gets both records.
    Executa("delete from AFVC1201 where CODIGO = 2");
    EXPECT_TRUE(Carga("NCM", "Atualizar"));
    EXPECT_EQ(Valor("select FLDESCNCM from AFVC1201 where CODIGO = 1").toString(), "Máquinas automáticas");
    EXPECT_EQ(Valor("select count(*) from AFVC1201").toInt(), 1);
    EXPECT_EQ(Linhas("NCM").size(), 2);

    // The same text is set again only to restart the count; without this the requests of the two
    // loads above would still be in it.
    servidor->Resposta("NCM", resposta);
    // Starts from an empty list, so a single row written in spite of "Cancelar" would show.
    Executa("delete from AFVC09IG");
    EXPECT_FALSE(Carga("NCM", "Cancelar"));
    EXPECT_EQ(servidor->Pedidos("NCM").first, 0);
    EXPECT_TRUE(Linhas("NCM").isEmpty());
}

// The stop of the progress window: while the page is read nothing is written and the list stays as it was;
// while the records go the list is loaded whole, the classifications registered before the stop stay and the
// next load registers the rest.
TEST_F(CargaTabelasWeb, PararNaBuscaOuNosRegistros)
{
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO) values (1, 'NCM', '01012100')");
    // no end marker yet: the page is read again and again; the stop at the second read
    servidor->Resposta("NCM", "#QKBEGIN#9;x;02011000;a;b;Carcaças;G1;");
    // Move 1 shows the window and each read of the page is one more, so stopping at move 3 leaves
    // exactly two requests. Nothing was loaded yet, so the result is false.
    EXPECT_FALSE(Carga("NCM", "Registrar", true, true, 3));
    EXPECT_EQ(servidor->Pedidos("NCM").first, 2);
    EXPECT_EQ(Linhas("NCM"), QStringList{"1|01012100|||null"});
    EXPECT_EQ(Valor("select count(*) from AFVC1201").toInt(), 0);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Carga interrompida pelo usuário. A tabela não foi alterada."});
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());

    // five new classifications; moves: shown, the page read, one per record: the stop at the second record
    QString resposta = "#QKBEGIN#";
    // Builds the codes 85171231 to 85171235. The last record's # is followed by the one that opens
    // the end marker, leaving an empty piece that is not counted: the notice below says 5 records,
    // not 6.
    for (int i = 1; i <= 5; ++i)
        resposta += QString("%1;x;8517123%1;a;b;Telefone %1;G1;#").arg(i);
    servidor->Resposta("NCM", resposta + "#QKEND#");
    // Moves 1 and 2 are the window and the page, 3 and 4 the first two records. The record at
    // which the stop is pressed is still finished, so two classifications are registered, and the
    // result is true because the list itself was loaded.
    EXPECT_TRUE(Carga("NCM", "Registrar", true, true, 4));
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
    }
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    EXPECT_EQ(Linhas("NCM").size(), 5) << "the list replaced whole";
    EXPECT_EQ(Valor("select list(NUMERO_CF, ',') from (select NUMERO_CF from AFVC1201 order by 1)").toString(),
              "85171231,85171232");
    EXPECT_EQ(tela->MessageTexts(),
              QStringList{"Carga interrompida pelo usuário: 2 de 5 registros atualizados.\rA tabela foi carregada "
                          "inteira; os demais registros serão atualizados na próxima carga."});

    // The server still holds the same reply. The two classifications already registered are passed
    // over and the other three added, so the count is 5 and not 7.
    EXPECT_TRUE(Carga("NCM", "Registrar"));
    EXPECT_EQ(Valor("select count(*) from AFVC1201 where NUMERO_CF starting with '8517123'").toInt(), 5);
    EXPECT_EQ(tela->MessageTexts(), QStringList{sucesso});
}

TEST_F(CargaTabelasWeb, NCMQueNaoCabeAvisaESegue)
{
    // The first code has twelve digits and does not fit the register. The load tells the user
    // which record it was and goes on to the second, and the result is still true.
    servidor->Resposta("NCM", "#QKBEGIN#1;x;847130129999;a;b;Longo;G1;#2;x;85171231;a;b;Telefones;G1;#QKEND#");
    EXPECT_TRUE(Carga("NCM", "Registrar"));
    // Stops the test here if the messages are missing, as first() and last() must not be called on
    // an empty list.
    ASSERT_EQ(tela->MessageTexts().size(), 2);
    EXPECT_TRUE(tela->MessageTexts().first().startsWith("PK:1\rCódigo:847130129999\rDescrição:Longo\r"))
        << tela->MessageTexts().first().toStdString();
    EXPECT_EQ(tela->MessageTexts().last(), sucesso);
    // The code that did not fit is still in the kind's list; only the register goes without it.
    EXPECT_EQ(Linhas("NCM").size(), 2);
    EXPECT_EQ(Valor("select count(*) from AFVC1201 where NUMERO_CF = '85171231'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AFVC1201").toInt(), 1);
}

TEST_F(CargaTabelasWeb, CFOPRegistradaNoLivro)
{
    Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('05102', 'S', 'Venda de mercadoria')");
    // 05102 is already in the book with a longer description, which must survive the "Venda" sent
    // here; 01102 is new and is added with E taken from its first letter.
    servidor->Resposta("CFOP", "#QKBEGIN#1;x;S05102;a;b;Venda;G#2;x;E01102;a;b;Compra para industrialização;G#QKEND#");
    EXPECT_TRUE(Carga("CFOP"));
    EXPECT_EQ(Valor("select list(CODIGO_OPERACAO || '|' || ENTRADA_SAIDA || '|' || DESCRICAO, ' / ') from"
                    " (select * from ALFC2101 order by CODIGO_OPERACAO)")
                  .toString(),
              "01102|E|Compra para industrialização / 05102|S|Venda de mercadoria");
}

TEST_F(CargaTabelasWeb, BandeirasDeCartao)
{
    db::DataSet* bandeiras = DataSetAcima(ServicosFinanceiro().Bandeiras);
    // Without the dataset there is nothing to load the brands into, so the test is skipped rather
    // than failed.
    if (!bandeiras)
        GTEST_SKIP() << "the card brands' dataset belongs to the finance part, not in the module yet";
    Executa("insert into ACRC50BA (BACODIGO, BANOME, BACODSEFAZ) values (4, 'Visa', 1)");
    servidor->Resposta("BA", "#QKBEGIN#1;x;01;a;b;Visa;#2;x;07;a;b;Elo;#QKEND#");
    EXPECT_TRUE(Carga("BA"));
    // Elo takes the BACODIGO after Visa's 4, and its code 07 is stored as the number 7.
    EXPECT_EQ(Valor("select BACODIGO || '|' || BACODSEFAZ from ACRC50BA where BANOME = 'Elo'").toString(), "5|7");
    // Visa comes again in the reply but is already registered, so no second row may appear.
    EXPECT_EQ(Valor("select count(*) from ACRC50BA where BANOME = 'Visa'").toInt(), 1);
}

} // namespace
