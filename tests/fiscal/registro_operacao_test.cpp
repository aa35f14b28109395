// The operation register as a user meets it on a new database: the direction and picker text of each
// operation, the CFOP typed with the fiscal book's description offered, the audit rows of a save and a delete,
// the entry operations, the main window's open request and the texts of the coded columns.
#include "BancoRegistrosFiscais.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives the operations dataset of the fiscal data module against a real database and checks what
// a user would see or leave behind. SetUp stores three operations, and Abre loads them into the
// shared query and places the cursor on one. The tests then type into fields, post or delete
// through that query, and compare field texts, notices held by tela, audit rows and stored values.
// Rows changed by direct SQL reach the query once Abre runs again, so a case writes first, opens
// next and reads last.
class RegistroOperacao : public BancoRegistrosFiscais {
protected:
    // The base set-up runs first, since the helpers used below work on what it prepares. CFOP
    // 05102 of operation 12 has a row in ALFC2101, while 05949 of operation 13 has none. Operation
    // 14 has an empty kind and serves as the blank row for the coded columns.
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        Empresa("UGCRT = '3'");
        Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO)"
                " values ('05102', 'S', 'Venda de mercadoria adquirida')");
        Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('01102', 'E', 'Compra')");
        Operacao(12, "1", "COD_NATUREZA = '05102', DESC_OP_NF = 'Venda de mercadoria'");
        Operacao(13, "C", "COD_NATUREZA = '05949', DESC_OP_NF = 'Saída sem baixa'");
        Operacao(14, "");
    }
    db::Query& Op() { return Fiscal().quOperacao; }
    // Closes and reopens, so that rows and options changed since the last call are taken in. It
    // returns void because ASSERT_TRUE cannot be used in a function that returns a value.
    void Abre(int atual = 12)
    {
        Op().Close();
        Op().SetSQLText("select Ope.* from afvc0901 Ope order by Ope.COD_OP");
        Op().Open();
        ASSERT_TRUE(Op().Locate("COD_OP", atual));
    }
    QString Campo(const char* nome) { return Op().FieldByName(nome).AsString(); }
};

TEST_F(RegistroOperacao, DirecaoETextoDoSeletor)
{
    Operacao(15, "A");
    Abre();
    // The direction follows from the kind: 1 and C go out, A comes in, and an empty kind gives an
    // empty text rather than a default.
    const std::vector<std::pair<int, QString>> direcoes{{12, "Saída"}, {13, "Saída"}, {14, ""}, {15, "Entrada"}};
    for (const auto& [codigo, direcao] : direcoes) {
        ASSERT_TRUE(Op().Locate("COD_OP", codigo));
        EXPECT_EQ(Campo("EntradaSaida"), direcao) << codigo;
    }
    struct Caso {
        const char* modo;
        QString texto;
    };
    const std::vector<Caso> casos{
        {"I", "12   -05102-Venda de mercadoria"},
        {"D", "Venda de mercadoria" + QString(26, ' ') + "-12   -05102"},
        {"", "Venda de mercadoria"},
        {"X", "Venda de mercadoria"},
    };
    for (const Caso& c : casos) {
        // The option is set before the reopening, so the text is read from rows loaded under the
        // mode being tested.
        Empresa(QString("MODOPROCURAOPERACAO = '%1'").arg(c.modo));
        Abre();
        EXPECT_EQ(Campo("Descricao"), c.texto) << c.modo;
    }
    // Confirms the width written by hand above: 19 characters of description and 26 spaces make a
    // column of 45, and "-12   -05102" adds 12, which gives 57.
    EXPECT_EQ(QString("Venda de mercadoria" + QString(26, ' ') + "-12   -05102").size(), 57);
}

TEST_F(RegistroOperacao, CFOPDigitadoOfereceADescricaoDoLivro)
{
    struct Caso {
        const char* nome;
        QString digitado;
        QString resposta;       // "" = no question expected
        QString cfop, descricao, natureza;
        QString aviso;
    };
    // A letter is refused and the old CFOP stays. A number without a row in the book, such as
    // 5102, is taken with no question. For 05102, which has a row, Sim copies the book's
    // description into both description fields and Não leaves them as they were.
    const std::vector<Caso> casos{
        {"letra", "51O2", "", "05102", "Venda de mercadoria", "", "Valor do Campo Deve Ser um Número Inteiro"},
        {"fora_do_livro", "5102", "", "5102", "Venda de mercadoria", "", ""},
        {"sim", "05102", "Sim", "05102", "Venda de mercadoria adquirida", "Venda de mercadoria adquirida", ""},
        {"nao", "05102", "Não", "05102", "Venda de mercadoria", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->Clear();
        // An answer is queued just for the cases that expect the question; Pending at zero
        // afterwards shows that it was used up.
        if (!c.resposta.isEmpty())
            tela->AnswerQuestion(c.resposta, "Deseja carregar descrição do cadastro de CFOP do livro fiscal?");
        Abre();
        Op().Edit();
        // SetText takes the path of typed text. The check, the question and the copied
        // descriptions all come from this call, before any Post.
        Op().FieldByName("COD_NATUREZA").SetText(c.digitado);
        EXPECT_EQ(Campo("COD_NATUREZA"), c.cfop);
        EXPECT_EQ(Campo("DESC_OP_NF"), c.descricao);
        EXPECT_EQ(Campo("DESC_NATUREZA"), c.natureza);
        EXPECT_EQ(tela->MessageTexts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_EQ(tela->Pending(), 0);
        // Drops the edit, so the next case starts again from the stored row 12.
        Op().Cancel();
    }
}

TEST_F(RegistroOperacao, GravacaoAuditaChamaOGanchoEConfirma)
{
    siblings::Recorder r;
    QStringList eventos;
    // The hook notes the event name, its third argument, with the number of audit rows at that
    // moment. "AFTERPOST 1" therefore means that the audit row was already written when the hook
    // ran.
    r.Answer("Mor3Cpr70", "DrvDevVerificarEvento", [&](QVariantList& a) {
        // the audit row comes first, the commit after the hook
        eventos << a.value(2).toString() + " " + QString::number(Auditoria().size());
        return QVariant();
    });
    Abre();
    Op().Edit();
    Op().FieldByName("DESC_NATUREZA").SetAsString("Venda");
    Op().Post();
    EXPECT_EQ(Auditoria(), QStringList{"Alterou Operacao:12 CFOP:05102| Tipo1 - Venda à Vista (-)|AFVC0901"});
    // Looks for this one entry, so further events reaching the hook do not disturb the test.
    EXPECT_TRUE(eventos.contains("AFTERPOST 1")) << eventos.join(", ").toStdString();
    EXPECT_EQ(Valor("select DESC_NATUREZA from AFVC0901 where COD_OP = 12").toString(), "Venda");
}

TEST_F(RegistroOperacao, ExclusaoAuditaEGravaAChaveDaIntegracao)
{
    // With this option at S the deletion must also leave a row in ARQLOG, whose instruction is
    // just the key, COD_OP=13, and whose ACAO is null.
    Empresa("UGUTILIZAINTEGRA = 'S'");
    Abre(13);
    Op().Delete();
    EXPECT_EQ(Valor("select count(*) from AFVC0901 where COD_OP = 13").toInt(), 0);
    // The text carries the kind and description of a row that no longer exists, so these values
    // have to be taken before it goes.
    EXPECT_EQ(Auditoria(), QStringList{"Deletou Operação|Código/Tipo/Descrição: 13/C/Saída sem baixa|AFVC0901"});
    EXPECT_EQ(Valor("select INSTRUCAOSQL from ARQLOG where ACAO is null and TABELA = 'AFVC0901'").toString(),
              "COD_OP=13");
}

TEST_F(RegistroOperacao, OperacoesDeEntradaAtivasPorCodigo)
{
    // Removes the operations of SetUp, so that the expected list depends on the five rows below
    // alone.
    Executa("delete from AFVC0901");
    Operacao(20, "5");
    Operacao(21, "A", "OFCUPOMFISCAL = 'I'");
    Operacao(22, "D", "OFCUPOMFISCAL = 'S'");
    Operacao(23, "0", "OFCUPOMFISCAL = ''");
    Operacao(24, "1");
    // The dataset found by name must be the very member of the data module, hence the comparison
    // of addresses.
    db::DataSet* entradas = dm->DataSetPorNome("quOperacaoEntrada");
    ASSERT_EQ(entradas, &Fiscal().quOperacaoEntrada);
    entradas->Open();
    EXPECT_EQ(entradas->RecNo(), 1);
    QStringList codigos;
    for (entradas->First(); !entradas->Eof(); entradas->Next())
        codigos << entradas->FieldByName("COD_OP").AsString();
    // 21 is an entry but drops out because its OFCUPOMFISCAL is I, and 24 drops out because kind 1
    // goes out. S, an empty value and an unset column keep the operation in.
    EXPECT_EQ(codigos, (QStringList{"20", "22", "23"}));
    QStringList rotulos;
    for (const char* c : {"COD_NATUREZA", "COD_OP", "DESC_NATUREZA", "DESC_OP_NF"})
        rotulos << entradas->FieldByName(c).DisplayLabel;
    EXPECT_EQ(rotulos, (QStringList{"CFOP", "Código Operação", "Descrição Natureza", "Descrição Operação"}));
    EXPECT_NE(entradas->FindField("TIPO_OP"), nullptr);
}

TEST_F(RegistroOperacao, PedidoDeAberturaLocalizaAOperacao)
{
    ASSERT_NE(dmFiscal(), nullptr);
    // The request goes through dmFiscal() while the position is read through Op(), so both have to
    // reach the same dataset.
    const auto localiza = [](const QString& codigo) { dmFiscal()->LocalizaOperacao(codigo); };
    Abre(12);
    localiza("13");
    EXPECT_EQ(Campo("COD_OP"), "13");
    // An absent code, an empty one and one that is not a number leave the cursor where it was, on
    // 13.
    for (const char* chave : {"99", "", "1x"}) {
        localiza(chave);
        EXPECT_EQ(Campo("COD_OP"), "13") << chave;
    }
    // On a closed dataset the request does nothing: it neither opens it nor throws nor shows a
    // notice.
    Op().Close();
    EXPECT_NO_THROW(localiza("12"));
    EXPECT_FALSE(Op().Active());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(RegistroOperacao, TextosDasColunasCodificadas)
{
    struct Mostrado {
        const char* coluna;
        const char* valor;      // as SQL
        const char* tipo;
        QString texto;
    };
    // Codes without a text of their own are not treated alike: Q in OFICMSZERO shows nothing, X in
    // OFISENTOIE shows "Nenhum", and Q in OFVENDAPUBLICAFEDERAL shows the code itself. Null and 0
    // share one text in OFGIAOUTRAS.
    const std::vector<Mostrado> mostrados{
        {"OFTIPODOCUMENTO", "'BO'", "1", "BO - Boleto"},
        {"OFTIPODOCUMENTO", "'D'", "5", "D - Duplicata/Fatura"},
        {"OFGIAOUTRAS", "null", "1", "<Não Selecionado>"},
        {"OFGIAOUTRAS", "0", "1", "<Não Selecionado>"},
        {"OFGIAOUTRAS", "4", "1", "04-Sem Base de ICMS: Coluna para Outras  fica igual ao Valor Contábil"},
        {"OFCALCULARDIFAL", "null", "1", ""},
        {"OFCALCULARDIFAL", "2", "1", ""},
        {"OFCALCULARDIFAL", "1", "1", "1 - Sim"},
        {"OFENVGRUPOREPASSEST", "0", "1", "0 - Não"},
        {"OFICMSZERO", "'N'", "1", "Não Calcular ICMS"},
        {"OFICMSZERO", "'Q'", "1", ""},
        {"OFSOMARFRETE", "'V'", "1", "Ver Tipo Frete"},
        {"OFSOMARFRETE", "'S'", "1", "Sim"},
        {"OFISENTOIE", "'X'", "1", "Nenhum"},
        {"OFGARANTIA", "''", "1", "N - Nenhum"},
        {"OFBAIXAROC", "'Z'", "1", "Ver Tipo O.P."},
        {"OFCALCPIS", "'L'", "1", "L - Apurar no Livro Fiscal"},
        {"OFCALCAPROXIMP", "'N'", "1", "Não"},
        {"OFCUPOMFISCAL", "'1'", "1", "1 - Venda para Entidades de Administração Publica Federal"},
        {"OFTIPOOUTRO", "'8'", "1", "8 - Outras Saída"},
        {"COD_TRIB", "'60'", "1", "60 - ICMS cobrado anteriormente por substituição tributária"},
        {"OFORIGEM", "'8'", "1", "8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%"},
        {"OFCSTPIS", "'75'", "1", "75 - Operação de Aquisição por Substituição Tributária"},
        {"OFCSTCOFINS", "'10'", "1", ""},
        {"OFCSOSN", "'1'", "1", ""},
        {"OFCSOSN", "'500'", "1",
         "500 - ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"},
        {"OFNATBCCRED", "'18'", "1", "18 - Estoque de abertura de bens"},
        {"OFSRVTIPOTRIBUTACAO", "3", "1", "3 - Depósito em Juízo"},
        {"SERVICO", "'S'", "1", "Sim"},
        {"OFVENDAPUBLICAFEDERAL", "'Q'", "1", "Q"},
    };
    Abre(14);
    for (const auto& [coluna, rotulo] : {std::pair{"DESC_OP_NF", "Descrição Transação/Operação"},
                                         std::pair{"OFGARANTIA", "Validações de Garantia "},
                                         std::pair{"OFCSTCOFINS", "CST do COFINS"}})
        EXPECT_EQ(Op().FieldByName(coluna).DisplayLabel, QString::fromUtf8(rotulo));
    for (const Mostrado& m : mostrados) {
        // The value goes into the statement as it stands, so each case brings its own quotes and
        // can also give null or a number. Changes pile up on row 14: a case sets the kind and one
        // column, and the others keep what earlier cases wrote.
        Executa(QString("update AFVC0901 set TIPO_OP = '%1', %2 = %3 where COD_OP = 14").arg(m.tipo, m.coluna, m.valor));
        Abre(14);
        EXPECT_EQ(Op().FieldByName(m.coluna).DisplayText(), m.texto) << m.coluna << " " << m.valor << " " << m.texto.toStdString();
    }

    struct Escolhido {
        const char* coluna;
        const char* tipo;
        QString texto;
        QString gravado;
    };
    // The way back, from chosen text to stored code. "02-Gravar..." is stored as 2 without its
    // zero, " 7 - Duas Bases..." loses its leading space, a bare "CI" is accepted, and "<Não
    // Selecionado>" is stored as 0, not null.
    const std::vector<Escolhido> escolhidos{
        {"OFTIPODOCUMENTO", "5", "D - Duplicata/Fatura", "D"},
        {"OFTIPODOCUMENTO", "1", "BO - Boleto", "BO"},
        {"OFTIPODOCUMENTO", "1", "CA -Cheque à Vista", "CA"},
        {"OFTIPODOCUMENTO", "1", "CI", "CI"},
        {"OFGIAOUTRAS", "1", "<Não Selecionado>", "0"},
        {"OFGIAOUTRAS", "1", "02-Gravar Diferença entre Valor Contábil e Base de ICMS na Coluna Outras", "2"},
        {"OFCALCULARDIFAL", "1", "0 - Não", "0"},
        {"OFTIPOCALCBASEDIFAL", "1", " 7 - Duas Bases (Sem Redução)", "7"},
        {"OFSRVNATUREZATRIBUTACAO", "1", "6 - Tributável dentro do município", "6"},
        {"OFSRVTIPOTRIBUTACAO", "1", "3 - Depósito em Juízo", "3"},
    };
    for (const Escolhido& e : escolhidos) {
        // a CFOP of the kind's range, so that the save asks nothing
        Executa(QString("update AFVC0901 set TIPO_OP = '%1', COD_NATUREZA = '%2' where COD_OP = 14")
                    .arg(e.tipo, QString(e.tipo) == "5" ? "01102" : "05102"));
        Abre(14);
        Op().Edit();
        Op().FieldByName(e.coluna).SetText(e.texto);
        Op().Post();
        // Read from the table and not from the dataset, so the check covers what Post really
        // stored.
        EXPECT_EQ(Valor(QString("select %1 from AFVC0901 where COD_OP = 14").arg(e.coluna)).toString(), e.gravado)
            << e.coluna << " " << e.texto.toStdString();
    }
}

} // namespace
