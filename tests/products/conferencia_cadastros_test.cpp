// The product registers held against their rules: units of measure numbered by value.
#include "BancoRegrasProdutos.h"
#include "platform/db/Errors.h"
#include "products/dmProdutos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_cadastros {

// Drives the product registers through their datasets and checks what they store, show and refuse.
// A test usually seeds rows with SQL, sets the company options with Empresa where a rule depends
// on them, then works on a dataset or service of P(). Results are read back from the tables, so a
// value left only in the dataset does not pass, while warnings and questions are read from the
// scripted screen tela. Options and scripted answers have to be in place before the call that uses
// them.
class ConfCadastros : public BancoRegrasProdutos {};

TEST_F(ConfCadastros, UnidadeNovaPeloMaiorCodigoComoNumero)
{
    // "10" is the highest read as a number (as text "2" would be): the new unit is 11
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('2', 'UN')");
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('10', 'KG')");
    db::Query& q = P().quUnMed;
    q.Open();
    q.Insert();
    // The code is read before Post, so the number is already assigned when Insert returns.
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "11");
    q.FieldByName("DESCRICAO").SetAsString("CX");
    q.Post();
    EXPECT_EQ(Valor("select DESCRICAO from UNMED where CODIGO = '11'").toString(), "CX");
}

// Every coded column of the product shows the text of its code; a code outside its list shows nothing.
TEST_F(ConfCadastros, TextosDasColunasCodificadasDoProduto)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')");
    struct Caso { const char* coluna; const char* codigo; QString texto; };
    // A code has meaning only within its column: "S" is "Sim" in LISTA_PRECO, while "X" belongs to
    // no list and must give an empty text, not the raw code.
    const Caso casos[] = {
        {"COM_FAB_S_FS", "1", "1 - MATÉRIA PRIMA COMPRADA"}, {"COM_FAB_S_FS", "2", "2 - PRODUTO ACABADO PRODUZIDO"},
        {"COM_FAB_S_FS", "3", "3 - MATÉRIA PRIMA PRODUZIDA"}, {"COM_FAB_S_FS", "4", "4 - PRODUTO ACABADO COMPRADO"},
        {"COM_FAB_S_FS", "5", "5 - CONTROLES FÍSICOS"}, {"COM_FAB_S_FS", "6", "6 - OUTROS"},
        {"COM_FAB_S_FS", "7", "7 - SERVIÇO"}, {"COM_FAB_S_FS", "8", "8 - ATIVO IMOBILIZADO"},
        {"COM_FAB_S_FS", "9", "9 - EMBALAGEM"}, {"COM_FAB_S_FS", "X", ""},
        {"LISTA_PRECO", "S", "Sim"}, {"LISTA_PRECO", "N", "Não"}, {"LISTA_PRECO", "X", ""},
        {"PRCESTA", "N", "Não"}, {"PRINTEGRAPDV", "S", "Sim"},
        {"PRATIVO", "D", "Descontinuado"}, {"PRATIVO", "X", ""}, {"PRPESADO", "D", "Descontinuado"},
        {"PRPESADO", "N", "Não"},
        {"PRGERANS", "O", "Obrigatório"}, {"PRGERANS", "Ú", "Único"}, {"PRGERANS", "S", "Sim"},
        {"PRFUNDAP", "I", "Inexistente"}, {"PRFUNDAP", "N", "Não"},
        {"PRDESTAQUE", "B", "Banner Principal"}, {"PRDESTAQUE", "S", "Sim"},
        {"PRVCTOINDETERMINADO", "V", "Variável"}, {"PRVCTOINDETERMINADO", "N", "Não"},
        {"PRIMUNE", "S", "Sim"}, {"PRINVENTARIO", "N", "Não"}, {"PRFRETEGRATIS", "S", "Sim"},
        {"PRPRODUTOENCAIXAVEL", "N", "Não"}, {"PRCERTIFICADO", "S", "Sim"}, {"PRINDESCALA", "N", "Não"},
    };
    // Mismatches are gathered instead of asserted one by one, so a single run names each wrong
    // pair of column and code.
    QStringList falhas;
    for (const Caso& c : casos) {
        // The codes go through fromUtf8 because "Ú" takes more than one byte in UTF-8 and has to
        // reach the database as a single character.
        Executa(QString("update ACEC1101 set %1 = '%2'").arg(c.coluna, QString::fromUtf8(c.codigo)));
        // The product is loaded again after each update; otherwise the dataset could still hold
        // the code of the previous case.
        P().CarregarProduto("P1");
        // DisplayText gives the text shown for the field, which is what the cases describe; the
        // stored value is still the bare code.
        const QString mostrado = P().quProdutos.FieldByName(c.coluna).DisplayText();
        if (mostrado != c.texto)
            falhas << QString("%1 %2: \"%3\"").arg(c.coluna, QString::fromUtf8(c.codigo), mostrado);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The configurable register composes the description from type, maker and model and requires the
// description, the initial location and the NCM.
TEST_F(ConfCadastros, CadastroConfiguravelCompoeEExige)
{
    Empresa("PRAPLICACAO = 'C', PRCADASTRO = 'N', PRGRUPOPREFIXO = 'N', PRBARRASVAZIO = 'N', PVDESCONTOPRCL = 'N', "
            "UGSPED = 'N', UGESPECIFICOEMPRESA = 0, PVCONTACOMISSAO = 'N', GPGERANS = 'N', ATREMANUFATURA = 'N'");
    // The blanks around the type and after the maker are deliberate: without trimming, the
    // composed description would hold doubled or leading blanks.
    Executa("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO) values (5, ' PARAFUSO ', 0)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'ACME ', 'F')");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (3, 'M8')");
    // A null recusa marks the case whose post must succeed; any other value is the warning
    // expected on refusal.
    struct Caso { const char* codigo; bool tipo; const char* local; const char* ncm; const char* recusa; };
    // Each refused case breaks one rule only, so the warning can be tied to its cause: C1 has no
    // parts to compose a description from, C2 has no location and C3 no NCM. C4 has them all.
    const Caso casos[] = {
        {"C1", false, "001", "7318", "Aviso: operação abortada.\rDecrição do Produto não foi definida!"},
        {"C2", true, "", "7318", "Aviso: operação abortada.\rLocal Inicial não informado!"},
        {"C3", true, "001", "", "Aviso: operação abortada.\rCódigo N.C.M. Obrigatório!"},
        {"C4", true, "001", "7318", nullptr},
    };
    for (const Caso& c : casos) {
        P().CarregarProduto("");
        db::DataSet& q = P().quProdutos;
        q.Insert();
        q.FieldByName("CODIGO").SetAsString(c.codigo);
        q.FieldByName("UNIDADE_MEDIDA").SetAsString("UN");
        q.FieldByName("LOCALIZACAO").SetAsString(c.local);
        q.FieldByName("CLASSIFICACAO_FISCAL").SetAsString(c.ncm);
        // Only codes are set here, never DESCRICAO. In C4 the text must therefore come from the
        // rows behind 5, "00003" and 3.
        if (c.tipo) {
            q.FieldByName("PNCODIGO").SetAsInteger(5);
            q.FieldByName("FOFABRICANTE").SetAsString("00003");
            q.FieldByName("ENCODIGO").SetAsInteger(3);
        }
        if (c.recusa) {
            EXPECT_ANY_THROW(q.Post()) << c.codigo;
            // The messages are joined and searched, so the warning is found even when it is not
            // the last one shown.
            EXPECT_TRUE(tela->MessageTexts().join("|").contains(QString::fromUtf8(c.recusa)))
                << c.codigo << ": " << tela->MessageTexts().join("|").toStdString();
            // A refused Post leaves the new record pending, and Cancel drops it before the next
            // case loads the dataset again.
            q.Cancel();
            // Counting in the table proves that the refusal came before the row was written, not
            // after.
            EXPECT_EQ(Conta("ACEC1101", QString("where CODIGO = '%1'").arg(c.codigo)), 0) << c.codigo;
        } else {
            q.Post();
            // trimmed type, a blank, trimmed maker, a blank, trimmed model
            EXPECT_EQ(Valor("select DESCRICAO || '|' || PRDESCRICAOCOMERCIAL from ACEC1101 where CODIGO = 'C4'")
                          .toString(), "PARAFUSO ACME M8|PARAFUSO ACME M8");
        }
    }
}

// A product type is numbered after the highest and needs a description.
TEST_F(ConfCadastros, TipoDeProdutoNumeradoEComDescricao)
{
    Executa("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO) values (7, 'PARAFUSO', 0)");
    db::Query& q = P().quProdTipo;
    q.Open();
    q.Insert();
    q.FieldByName("PNDESCRICAO").SetAsString("");
    EXPECT_ANY_THROW(q.Post());
    EXPECT_TRUE(tela->MessageTexts().contains("Descrição Inválida")) << tela->MessageTexts().join("|").toStdString();
    // The refused record is still being edited, so correcting the description and posting again is
    // enough; no second Insert is needed.
    q.FieldByName("PNDESCRICAO").SetAsString("PORCA");
    q.Post();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select PNCODIGO from ACEC17PN where PNDESCRICAO = 'PORCA'").toInt(), 8);   // 7 + 1
}

// A delete abandoned at the suppliers question leaves every reference an earlier answer let go.
TEST_F(ConfCadastros, ExclusaoAbandonadaNaoLevaReferencias)
{
    Empresa("PRGRADE = 'N', UGSPED = 'N'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    // P1 is a component of "KIT" here, which raises the first question; the AUGM2101 row below
    // raises the second.
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMGENERICO) values ('KIT', 1, 'P1', 'N')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'FORNECEDOR', 'F')");
    Executa("insert into AUGM2101 (FORNECEDOR, PRODUTO) values ('00001', 'P1')");
    // Both answers are scripted before Delete, because the questions come up inside that call. The
    // first lets the composition go, the second gives the whole delete up.
    tela->AnswerQuestion("Continuar", "Produto consta em 1 composições de produtos no sistema de produção")
        .AnswerQuestion("Cancelar", "Produto possui relação com 1 fornecedores");
    P().CarregarProduto("P1");
    EXPECT_ANY_THROW(P().quProdutos.Delete());
    // Committing after the abandoned delete makes any half-done removal permanent, so the counts
    // below would expose it.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC1101"), 1);
    EXPECT_EQ(Conta("AGPC03CM"), 1) << "the composition the first answer let go stays";
    EXPECT_EQ(Conta("AUGM2101"), 1);
    // Nothing pending means that both questions were really asked; a delete refused earlier for
    // another reason would leave an answer unused.
    EXPECT_EQ(tela->Pending(), 0);
}

// Schemes "G" (3 group, 3 collection, 5 sequence) and "E" (the same with 4 sequence and the fiscal origin).
TEST_F(ConfCadastros, EsquemasGrupoMarcaSequencia)
{
    struct Caso { const char* esquema; QStringList gravados; const char* colecao; const char* origem; QString esperado; };
    // A code is group, collection and sequence run together: 012, ABC and 00001. In "E" the
    // sequence has four digits and the origin closes the code, so sequence 10 with origin 1 ends
    // in 00101.
    const Caso casos[] = {
        {"G", {}, "ABC", "", "012ABC00001"},                          // no code yet: 1
        {"G", {"012ABC00007", "013ABC00090"}, "ABCDEF", "", "012ABC00008"},   // 7 + 1 under 012ABC only
        // one sequence for every origin: characters 7-10 of 012ABC00051 and 012ABC00090 are 5 and 9: 10
        {"E", {"012ABC00051", "012ABC00090"}, "ABC", "1", "012ABC00101"},
    };
    for (const Caso& c : casos) {
        // Codes left from the previous case would move the sequence, so each case starts from an
        // empty product table.
        Executa("delete from ACEC1101");
        for (const QString& g : c.gravados)
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO) values ('%1', 'X')").arg(g));
        Empresa(QString("PRGRUPOPREFIXO = '%1'").arg(c.esquema));
        // The collection "ABCDEF" is cut to its first three characters, so it continues the
        // numbering of ABC.
        EXPECT_EQ(P().FormataCodigoProdutoGrupo("012", c.colecao, "", "", "", c.origem), c.esperado) << c.esquema;
    }
    // the missing parts
    Empresa("PRGRUPOPREFIXO = 'G'");
    EXPECT_ANY_THROW(P().FormataCodigoProdutoGrupo("012", "", "", "", "", ""));
    EXPECT_EQ(tela->LastMessage(), "Coleção/Marca inválido");
    Empresa("PRGRUPOPREFIXO = 'E'");
    // Group and collection are valid here, leaving the empty origin as the only reason to refuse.
    // Scheme "G" accepted the same empty origin in the cases above.
    EXPECT_ANY_THROW(P().FormataCodigoProdutoGrupo("012", "ABC", "", "", "", ""));
    EXPECT_EQ(tela->LastMessage(), "Origem Fiscal inválida");
}

} // namespace conferencia_cadastros
